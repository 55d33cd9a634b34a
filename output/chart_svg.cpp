// The chart of a day as SVG files beside its GIFs: the same drawing, scaling crisply.
#include "output/chart_svg.h"

#include "chart/draw_chart.h"
#include "chart/geometria.h"
#include "chart/svg_surface.h"

namespace {

// A curve drawn from a forecast the program made says so after the summary.
std::string description(const DayData& dati, const std::string& summary) {
  if (!dati.valori_previsione || dati.forecast_source == CurveSource::station) return summary;
  return summary + " The forecast curve is a stand-in made by kurvo_M3000F2 from " +
         made_curve_words(dati.forecast_source) + ".";
}

}  // namespace

std::string chart_svg(const DayData& dati, const std::string& summary) {
  SvgSurface surface;
  impostazioni_dimensioni_e_scala_del_form(surface);
  draw_chart(surface, dati);
  return surface.Document("M(3000)F2, " + station_title(dati) + ", " + dati.data_grafico,
                          description(dati, summary));
}
