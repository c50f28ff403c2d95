# Linked with the whole game, so that every component is known.
program(skarnell-pictures SOURCES ${tool_sources} USES ui)
