# Linked with the whole game, so that every component is known.
program(skarnell-preview SOURCES ${tool_sources} USES ui)
