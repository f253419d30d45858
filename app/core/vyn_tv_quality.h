#pragma once
// The live picture quality preference ("vyn_tv_quality"): how sources are ranked and whether to move up.
enum class VynTvQuality { Automatic, Best, Economy };
