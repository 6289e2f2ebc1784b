// SPDX-License-Identifier: GPL-3.0-or-later
// Before main starts (linked with --pre-js): the settings' folder, /ayarlar, is mounted on
// the browser's storage (IndexedDB) and read, so that the game finds last visit's
// settings at once. An empty or unreachable storage (a private window, storage turned off)
// leaves an empty folder in memory: the settings then last as long as the page.
Module["preRun"] = [].concat(Module["preRun"] || [], () => {
  FS.mkdir("/ayarlar");
  try {
    FS.mount(IDBFS, {}, "/ayarlar");
  } catch (e) {
    return;
  }
  addRunDependency("ayarlar");
  FS.syncfs(true, () => removeRunDependency("ayarlar"));
});
