# Build-time assets: pictures baked from art/, sounds synthesised from sound/. Filled in by the art
# and sound pipelines.
