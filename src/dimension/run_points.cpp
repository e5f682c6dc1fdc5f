#include "dimension/run_points.h"

#include "exchange/jg_data.h"

bool PointSettings::operator==(const PointSettings& other) const {
  const PointChoice& a = choice;
  const PointChoice& b = other.choice;
  return source == other.source && a.near_ends == b.near_ends && a.far_ends == b.far_ends &&
         a.points == b.points && a.centres == b.centres && a.arc_ends == b.arc_ends;
}

PointSettings PointSettingsOf(const DimSettings& settings, PointSource source) {
  PointSettings point_settings;
  point_settings.source = source;
  if (source == PointSource::kSelection) point_settings.choice = PointChoiceOf(settings);
  return point_settings;
}

void MeasurePoints(const TJGdata& jg, const DimSettings& settings, PointSource source, const RunValues& values,
                   DimStatusSink& status, MeasuredPoints& measured) {
  measured.measured = true;
  measured.settings = PointSettingsOf(settings, source);
  measured.points.Clear();
  measured.used = UsedPoints{};
  measured.all_finite = source == PointSource::kIndicatedPoints
                            ? CollectIndicatedPoints(jg, values.frame, measured.points)
                            : CollectSelectedPoints(jg, values, measured.settings.choice, measured.points);
  if (!measured.all_finite) return;
  status.ShowStatus(u"取得した点データの並替え処理中です");
  SortPointsAlongAxis(measured.points);
  KeepNearestPerPosition(measured.points, values.height_line);
  measured.used = DeriveUsedPoints(measured.points, values.height_line);
}
