#pragma once
// How complete and fresh the device server's GPS and GLONASS almanacs are:
// the oldest and newest almanac time and the count of each.

#include "tarsel/dialogBases.h"

#include <QWidget>

namespace vorn_common_qt {
class almMgrGps_t;
class almMgrGlonass_t;
} // namespace vorn_common_qt

namespace tarsel {
namespace qc {

class almanacInfoWidget_t : public QWidget
{
    Q_OBJECT
public:
    explicit almanacInfoWidget_t(QWidget *parent);
    ~almanacInfoWidget_t() override;

    void setAlmMgrGps(vorn_common_qt::almMgrGps_t *store);
    void setAlmMgrGlonass(vorn_common_qt::almMgrGlonass_t *store);

public slots:
    void updateUi();

private:
    static QString timeString(unsigned seconds);
    struct private_t;
    private_t *d;
};

class dlgAlmanacInfo_t : public tarsel::mainWindowDialog_t
{
    Q_OBJECT
public:
    dlgAlmanacInfo_t(tarsel::context_t *context, QWidget *parent);
    ~dlgAlmanacInfo_t() override;

private:
    struct private_t;
    private_t *d;
};

} // namespace qc
} // namespace tarsel
