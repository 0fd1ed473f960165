// Runs inside the game's module before it starts. The settings folder is kept in IndexedDB: it is
// filled from there before main() reads it, and the game copies it back after every write.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  FS.mkdir('/settings');
  FS.mount(IDBFS, {}, '/settings');
  addRunDependency('settings');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (some private windows) the settings last for this visit only.
    if (error) console.warn('Settings could not be read from IndexedDB: ' + error);
    removeRunDependency('settings');
  });
});

// What the screen offers to press, as JSON (the game's buttons by handler and label, in pixels).
Module['describeScreen'] = function () {
  return UTF8ToString(Module['_tryvaro_describe_screen']());
};
