/*
 * Creates a record's auxiliary data when the first value is given, and builds its text from the
 * identifier and six instance numbers.
 */
#include <message/CGuiParmAttributes.h>

#include <QString>

namespace VqTolm {

bool CGuiParmAttributes::giveAuxData(IdEAuxData index, CDbAllType* value)
{
    if (!m_auxData)
        m_auxData.reset(new CDbAuxData);
    return m_auxData->giveData(index, value);
}

QString CGuiParmAttributes::toString() const
{
    return QString::fromUtf8(getParmId()) +
           QString::asprintf("_H%d_C%d_S%d_D%d_G%d_U%d", hardware, channel, station, direction, group, user);
}

} // namespace VqTolm
