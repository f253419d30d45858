#include "vyn_audio_output_notice.h"

VynAudioOutputNotice *VynAudioOutputNotice::instance()
{
    static auto *notice = new VynAudioOutputNotice; // lives for the whole process, like the backend
    return notice;
}

void VynAudioOutputNotice::report()
{
    if (m_reported)
        return;
    m_reported = true;
    emit unavailable();
}
