// Loaded into the program under test in place of the C library's
// fdatasync(): every call fails as it does on a network or FUSE file system
// that lost the data on its way.

#include <cerrno>

extern "C" int fdatasync(int) {
    errno = EIO;
    return -1;
}
