// VnZip.dll: the platform's compression library, here a thin layer over zlib. Its two
// entries, exported as `compress` and `uncompress` (VnZip.def), take zlib's arguments,
// return zlib's results and use zlib's C calling convention.
#include <zlib.h>

extern "C" int VnZipCompress(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen)
{
    return compress2(dest, destLen, source, sourceLen, Z_DEFAULT_COMPRESSION);
}

extern "C" int VnZipUncompress(Bytef* dest, uLongf* destLen, const Bytef* source, uLong sourceLen)
{
    return uncompress(dest, destLen, source, sourceLen);
}
