#include "engine/core/BackgroundThread.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>

namespace engine {
namespace {

// Below the frame's thread, yet far from the idle class, so that a busy machine still writes the saves soon.
constexpr int BackgroundNice = 10;

} // namespace

void RunInBackground()
{
#ifdef SCHED_BATCH
    // A batch thread never preempts the one that woke it; the call fails harmlessly where it is not allowed.
    const sched_param none{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
#endif
    // On Linux the nice value of one thread is set through its own id.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), BackgroundNice);
}

} // namespace engine
