/*
 * Loads libcurl at run time, binds the functions the program calls into a CurlLibrary, and runs
 * curl's global initialisation. It does this only on the first call to curlLibrary. The outcome,
 * success or failure, is kept for the rest of the process. Callers get the function table, or
 * nullptr together with the reason loading failed.
 */
#include "platform/curl_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

// ok becomes true only after every function is bound and global init succeeds. error holds the
// first failure.
struct Loaded {
  CurlLibrary library{};
  bool ok = false;
  std::string error;
};

// Casts the dlsym result to the function pointer type of target. On a null result, error names the
// missing symbol.
template <class F>
bool bind(void* handle, const char* name, F& target, std::string& error) {
  target = reinterpret_cast<F>(dlsym(handle, name));
  if (!target) error = std::string("libcurl lacks ") + name;
  return target != nullptr;
}

Loaded load() {
  Loaded loaded;
  // The OpenSSL build first; the GnuTLS build offers the same C interface.
  void* handle = nullptr;
  // The two library names are tried in order, and the first one that opens is kept.
  for (const char* name : {"libcurl.so.4", "libcurl-gnutls.so.4"})
    if ((handle = dlopen(name, RTLD_NOW | RTLD_LOCAL))) break;
  if (!handle) {
    // Describes the failure of the last name tried.
    const char* why = dlerror();
    loaded.error = std::string("libcurl could not be loaded: ") + (why ? why : "not found");
    return loaded;
  }
  CurlLibrary& c = loaded.library;
  std::string& e = loaded.error;
  // The && chain stops at the first symbol that is missing, so error names exactly that one.
  bool all = bind(handle, "curl_global_init", c.global_init, e) && bind(handle, "curl_easy_init", c.easy_init, e) &&
             bind(handle, "curl_easy_setopt", c.easy_setopt, e) &&
             bind(handle, "curl_easy_getinfo", c.easy_getinfo, e) &&
             bind(handle, "curl_easy_perform", c.easy_perform, e) &&
             bind(handle, "curl_easy_pause", c.easy_pause, e) &&
             bind(handle, "curl_easy_strerror", c.easy_strerror, e) &&
             bind(handle, "curl_easy_cleanup", c.easy_cleanup, e) &&
             bind(handle, "curl_multi_init", c.multi_init, e) &&
             bind(handle, "curl_multi_add_handle", c.multi_add_handle, e) &&
             bind(handle, "curl_multi_remove_handle", c.multi_remove_handle, e) &&
             bind(handle, "curl_multi_perform", c.multi_perform, e) &&
             bind(handle, "curl_multi_poll", c.multi_poll, e) &&
             bind(handle, "curl_multi_info_read", c.multi_info_read, e) &&
             bind(handle, "curl_multi_cleanup", c.multi_cleanup, e) &&
             bind(handle, "curl_slist_append", c.slist_append, e) &&
             bind(handle, "curl_slist_free_all", c.slist_free_all, e);
  if (!all) return loaded;
  // Runs only once per process, because load is reached only while loadedLibrary is null.
  if (c.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
    e = "libcurl could not be initialised";
    return loaded;
  }
  loaded.ok = true;
  return loaded;
}

Loaded* loadedLibrary = nullptr;

}  // namespace

const CurlLibrary* curlLibrary(std::string* error) {
  // A failed load is cached too: later calls do not retry and return nullptr with the same error.
  if (!loadedLibrary) loadedLibrary = new Loaded(load());  // kept for the life of the process
  if (!loadedLibrary->ok && error) *error = loadedLibrary->error;
  return loadedLibrary->ok ? &loadedLibrary->library : nullptr;
}

// Unlike curlLibrary, this never triggers a load; it is false before the first curlLibrary call.
bool curlLoaded() { return loadedLibrary && loadedLibrary->ok; }

}  // namespace platform
