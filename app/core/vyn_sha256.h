#pragma once
// SHA-256 with the processor's SHA instructions, several times faster than QCryptographicHash on texts
// of one or two blocks (a channel merge hashes one key per channel). Used only when the processor has
// them and a digest checked against QCryptographicHash comes out right; QCryptographicHash otherwise.

#include <QByteArray>
#include <QByteArrayView>

// Whether vynSha256WithInstructions may be called: the processor has the instructions and they gave
// the right digest of a two-block probe. Checked once per process.
bool vynHasShaInstructions();
// The 32-byte digest of `bytes`, with the instructions; only when vynHasShaInstructions() is true.
void vynSha256WithInstructions(QByteArrayView bytes, uchar out[32]);
// The 32-byte digest of `bytes`, with the instructions when usable.
QByteArray vynSha256(QByteArrayView bytes);
