// SDL sizes the canvas's drawing buffer from this ratio. The page may hold it below the device's
// own (Module.pixelRatioCap) when the device cannot fill every pixel of its screen at full speed.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio: function () {
    var device = (typeof devicePixelRatio == 'number' && devicePixelRatio) || 1.0;
    var cap = Module['pixelRatioCap'];
    return cap ? Math.min(device, cap) : device;
  },
});
