#include <pthread.h>
#include <unistd.h>

#include "platform/win32.h"

DWORD GetCurrentThreadId() {
    return static_cast<DWORD>(gettid());
}

DWORD TlsAlloc() {
    pthread_key_t key{};
    return pthread_key_create(&key, nullptr) == 0 ? key : TLS_OUT_OF_INDEXES;
}

BOOL TlsFree(DWORD index) {
    return pthread_key_delete(index) == 0;
}

void* TlsGetValue(DWORD index) {
    return pthread_getspecific(index);
}

BOOL TlsSetValue(DWORD index, void* value) {
    return pthread_setspecific(index, value) == 0;
}
