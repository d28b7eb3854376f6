// An IviFloat.dll whose "not a number" can be told from the driver's own.

extern "C" double NotANumber()
{
    return -12345.0;
}
