#pragma once
// What keeps the stand-in DLL loaded: live objects and IClassFactory locks.
namespace standin {

void AddServerReference();
void ReleaseServerReference();
bool ServerInUse();

}  // namespace standin
