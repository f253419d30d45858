# The catalog's I/O around the pure rules: one HTTP layer, the Xtream client and content cache,
# the refresh and live cache, the all-media index. Included by CMakeLists.txt of this folder.
add_library(vyn_catalog STATIC
    ${CMAKE_CURRENT_LIST_DIR}/vyn_catalog_env.h ${CMAKE_CURRENT_LIST_DIR}/vyn_catalog_env.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_shared_task.h
    ${CMAKE_CURRENT_LIST_DIR}/vyn_file_turn.h ${CMAKE_CURRENT_LIST_DIR}/vyn_file_turn.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_http.h ${CMAKE_CURRENT_LIST_DIR}/vyn_http.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_xtream.h ${CMAKE_CURRENT_LIST_DIR}/vyn_xtream.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_content_cache.h ${CMAKE_CURRENT_LIST_DIR}/vyn_content_cache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_live_cache.h ${CMAKE_CURRENT_LIST_DIR}/vyn_live_cache.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_cache_cleanup.h ${CMAKE_CURRENT_LIST_DIR}/vyn_cache_cleanup.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_refresh.h ${CMAKE_CURRENT_LIST_DIR}/vyn_refresh.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_media_index.h ${CMAKE_CURRENT_LIST_DIR}/vyn_media_index.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_vod_catalog.h ${CMAKE_CURRENT_LIST_DIR}/vyn_vod_catalog.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_series_info.h ${CMAKE_CURRENT_LIST_DIR}/vyn_series_info.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_series_info_page.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_vod_catalog_load.cpp
    ${CMAKE_CURRENT_LIST_DIR}/vyn_catalog_log.h
    ${CMAKE_CURRENT_LIST_DIR}/vyn_picture_cache.h ${CMAKE_CURRENT_LIST_DIR}/vyn_picture_cache.cpp
)
target_include_directories(vyn_catalog PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_link_libraries(vyn_catalog PUBLIC vyn_catalog_rules vyn_library Qt6::Qml Qt6::Network Qt6::Concurrent QCoro6::Core QCoro6::Network)
