#pragma once

class QString;

namespace VqTolm {

/// Carries values between a caller and the hardware layer. It owns nothing that it points to.
class HwCommonInfo
{
public:
    virtual ~HwCommonInfo() = default;

    int getPath() const { return m_path; }
    void setPath(int path) { m_path = path; }
    QString* getPtrQStringA() const { return m_text; }
    void setPtrQStringA(QString* text) { m_text = text; }
    int* getPtrIntA() const { return m_integer; }
    void setPtrIntA(int* integer) { m_integer = integer; }
    double* getPtrDoubleA() const { return m_number; }
    void setPtrDoubleA(double* number) { m_number = number; }
    void* getPtrVoidA() const { return m_data; }
    void setPtrVoidA(void* data) { m_data = data; }
    bool* getPtrBoolA() const { return m_flag; }
    void setPtrBoolA(bool* flag) { m_flag = flag; }

private:
    int m_path = 0;
    QString* m_text = nullptr;
    int* m_integer = nullptr;
    double* m_number = nullptr;
    void* m_data = nullptr;
    bool* m_flag = nullptr;
};

} // namespace VqTolm
