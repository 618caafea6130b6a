#pragma once
// The data folder in a browser (the browser build only): the page mounts the folder on the
// browser's IndexedDB and reads it back before the game starts, and takes the Web Locks API's
// lock for it (navigator.locks) in place of the desktop's file lock. These calls ask the page
// what it got and write the folder back.
namespace engine::BrowserStorage {

// The page holds the lock of the data folder (a second tab of the game does not).
bool HoldsLock();
// The browser keeps the folder between visits (false: IndexedDB was refused, a private window).
bool KeepsData();
// Writes what the folder holds now back to IndexedDB (asynchronous; later calls queue after it).
void Sync();

}  // namespace engine::BrowserStorage
