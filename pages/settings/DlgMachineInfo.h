// The radio information page (dialog 327): what the connected radio reports about itself. It edits
// nothing and never touches the image; its six fields are written only by the setters the radio
// link calls with each query reply, and emptied by the main form's read and write commands and by
// the page's own Read button. Texts are ANSI (GBK) bytes.
#pragma once

#include "platform/Dialog.h"

#include <string>

class CDlgMainBase;

class CDlgMachineInfo : public plat::CDialog {
public:
    enum { IDD = 327 };

    CDlgMachineInfo();
    ~CDlgMachineInfo() override;

    // Captions of the labels and of the Read button in the current UI language; the fields stay.
    void InitMachineInfoPage();

    // Each setter trims the text at both ends first and shows the result at once.
    // The first character: "0", "2", "4" read as the band names, anything else shown as it is.
    void SetFreqBand(std::string strText);
    // Exactly "255" reads "未设置" (in both UI languages).
    void SetHardwareVersion(std::string strText);
    // The first 16 bytes, never ending in half a double-byte character.
    void SetSerialNumber(std::string strText);
    void SetSoftwareVersion(std::string strText);
    void SetFeatures(std::string strText);
    void SetLanguages(std::string strText);

    // Button 1314: empties the six fields and starts a read chain on the main form.
    void OnBnClickedRead();

    void DoDataExchange(plat::CDataExchange* pDX) override;
    bool OnInitDialog() override;
    void OnCommand(int id, int code) override;

    CDlgMainBase* m_pMainDlg = nullptr;

    plat::CEdit m_edtFreqBand;        // 1293
    plat::CEdit m_edtSerialNumber;    // 1299
    plat::CEdit m_edtHardwareVersion; // 1305
    plat::CEdit m_edtSoftwareVersion; // 1311
    plat::CEdit m_edtFeatures;        // 1312
    plat::CEdit m_edtLanguages;       // 1313
};
