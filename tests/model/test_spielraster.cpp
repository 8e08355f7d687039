// Clearing a grid in use writes only its filled slots: the result must be
// the grid a new one is, wherever cells were filled.
#include "model/spielraster.h"

#include <gtest/gtest.h>

#include <memory>

TEST(Spielraster, LeerenWoBelegtGibtEinNeuesRaster)
{
    const auto neu = std::make_unique<Spielraster>();
    auto raster = std::make_unique<Spielraster>();
    // The first and the last slot, a slot in between, one cell at a row's end.
    (*raster)[0][0].RTI[0] = 3;
    (*raster)[7][MAX_FELDER - 1].Param2 = 1;
    (*raster)[MAX_TERMINE - 1][17].set_leer();
    (*raster)[120][5].SatzV[4] = 0;
    raster->leeren_wo_belegt();
    EXPECT_TRUE(*raster == *neu);

    (*raster)[2][0].IndSptg = 2;
    raster->leeren_bis(2);
    EXPECT_FALSE(*raster == *neu);
    raster->leeren_bis(3);
    EXPECT_TRUE(*raster == *neu);
}
