#include "model/programmstart.h"

#include "model/font_parameter.h"
#include "model/prog_parameter.h"
#include "model/proto.h"

void programmstart(const std::filesystem::path& einstellungsordner)
{
    proto_loeschen();
    FontParameter& fp = globale_fontparameter();
    fp.grundeinstellung();
    fp.laden(einstellungsordner);
    ProgParameter& pp = globale_progparameter();
    pp.init();
    pp.laden(einstellungsordner);
}
