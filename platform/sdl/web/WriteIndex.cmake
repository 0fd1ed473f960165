# Writes the site's page with the sizes of the files it downloads, for its loading bar.
# Run after linking with -DSITE=<folder> -DTEMPLATE=<index.html.in>.
file(SIZE ${SITE}/tryvaro.wasm WASM_BYTES)
file(SIZE ${SITE}/tryvaro.data DATA_BYTES)
configure_file(${TEMPLATE} ${SITE}/index.html @ONLY)
