#pragma once
#include <QDialog>

class QTableWidget;

namespace qelt::fiscal {
class TDFeSSL;
}

namespace qelt::core {

// "Selecionar Certificado": the certificates of this platform's store that carry a CNPJ,
// one per row; confirming gives the chosen row's serial number.
class TfrmSelecionaCertificado : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSelecionaCertificado(fiscal::TDFeSSL& ssl, QWidget* owner = nullptr);
    QString Serie() const;
    QTableWidget* grdCertificados;

    // Reads the store and lets the user choose; empty when cancelled.
    static QString Escolhe(fiscal::TDFeSSL& ssl, QWidget* owner = nullptr);
};

} // namespace qelt::core
