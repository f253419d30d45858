/*
 * Takes a VynError's message directly and reads other exceptions' what() as UTF-8.
 */
#include "vyn_error.h"

QString vynErrorText(const std::exception &error)
{
    if (auto vyn = dynamic_cast<const VynError *>(&error))
        return vyn->message();
    return QString::fromUtf8(error.what());
}
