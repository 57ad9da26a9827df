// Thin wrappers over the Linux file calls that the file members share:
// complete reads and writes, folder listings and whole-file copies.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Writes every byte (retrying short writes and EINTR). Returns 0 or the errno.
int writeAll(int fd, std::string_view bytes);

// One read, retried on EINTR. Returns the byte count, 0 at the end, -1 with errno set.
ssize_t readSome(int fd, char* buffer, size_t size);

// Reads the rest of fd into bytes. Returns 0 or the errno.
int readRest(int fd, std::string& bytes);

struct FolderEntry {
  std::string name;
  bool isFolder = false;  // a folder, or a symbolic link to one
  bool isFile = false;    // a regular file, or a symbolic link to one
  bool isLink = false;
};

// The entries of a folder except "." and "..", in the order the system
// delivers them. Returns 0 or the errno of opening the folder.
int listFolder(const std::string& path, std::vector<FolderEntry>& entries);

// Copies the content of one open file to another from their current
// positions. Returns 0 or the errno.
int copyContent(int from, int to);

// Replaces the content of an existing file without ever leaving it truncated
// or half-written: the content goes to a new private file in the same folder
// (the folder of the real file when path is a symbolic link), which takes
// the old file's permissions and then is renamed over it. A file we may not
// write stays as it is. Returns 0 or the errno.
int replaceContent(const std::string& path, std::string_view content);

}  // namespace platform
