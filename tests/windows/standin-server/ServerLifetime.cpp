/*
 * Counts, atomically and process-wide, what holds the DLL loaded; any count above zero means it is
 * in use.
 */
#include "ServerLifetime.h"

#include <atomic>

namespace standin {

namespace {
std::atomic<long> references{0};
}  // namespace

void AddServerReference() { ++references; }
void ReleaseServerReference() { --references; }
bool ServerInUse() { return references.load() > 0; }

}  // namespace standin
