# The layers, from low to high. A folder includes only from itself and from the layers that it USES, directly or
# through others, and nothing of a folder that a below() row puts above it; tools/check-layers reads this table and
# holds the rule.

#     name           folder             profile
layer(engine_core    src/engine/core    engine LIBS fmt spdlog pugixml crypto lzma)
layer(engine_os      src/engine/os      engine USES engine_core LIBS sdl sdl_image curl)
layer(engine_scene   src/engine/scene   engine USES engine_os)
layer(engine_tween   src/engine/tween   engine USES engine_scene)
layer(engine_text    src/engine/text    engine USES engine_tween LIBS fonts)
layer(engine_render  src/engine/render  engine USES engine_text LIBS gles)
layer(engine_physics src/engine/physics engine USES engine_tween LIBS bullet)
layer(engine_nav     src/engine/nav     engine USES engine_physics LIBS recast)
layer(engine_audio   src/engine/audio   engine USES engine_tween LIBS sdl)
layer(engine_ui      src/engine/ui      engine USES engine_render engine_physics engine_audio)
layer(engine_script  src/engine/script  engine USES engine_tween LIBS lua)
layer(engine_runtime src/engine/runtime engine USES engine_ui engine_nav engine_script)

layer(protocol       src/protocol       game   USES engine_core LIBS lzma crypto)
layer(assets         src/assets         engine USES engine_runtime protocol)
layer(config         src/config         game   USES engine_core LIBS crypto)
layer(rules          src/rules          game   USES config)
layer(data           src/data           game   USES rules assets protocol)
layer(transport      src/net/transport  game   USES protocol)
layer(net            src/net            game   USES data transport EXCEPT transport/)
layer(platform       src/platform       game   USES net LIBS crypto EXCEPT "local/[a-z]+/")
layer(app            src/app            game   USES platform)
layer(battle         src/battle         game   USES app)
layer(ui_common      src/ui/common      game   USES battle)
layer(ui_widgets     src/ui/widgets     game   USES ui_common)
layer(ui             src/ui             game   USES ui_widgets EXCEPT "(common|widgets)/")
below(src/ui/fleet    src/ui/economy)
below(src/ui/economy  src/ui/activities)
below(src/ui/social   src/ui/clan)

layer(server         server             game   USES rules protocol LIBS sqlite crypto lzma EXCEPT main.cpp)
# Inside one layer, a folder that stands below another: the first includes nothing of the second.
below(server/world   server/lobby)
layer(packer         tools/packer       game   USES rules LIBS lua EXCEPT main.cpp)

layer(test_support   tests/support      engine_test USES engine_core LIBS gtest EXCEPT TestMain.cpp)
layer(rig            tests/rig          engine_test USES engine_runtime test_support EXCEPT [a-z]+/)
layer(server_rig     tests/rig/server   game_test   USES rig net server)
layer(battle_rig     tests/rig/battle   game_test   USES server_rig battle)
layer(game_rig       tests/rig/game     game_test   USES server_rig ui)
layer(bench_harness  bench/harness      engine      USES engine_core LIBS gles)
