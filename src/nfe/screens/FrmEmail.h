#pragma once
#include "core/Sessao.h"
#include "dfe/MailDFe.h"
#include "fiscal/nfe/VizeNFe.h"
#include "nfe/DocumentoEmail.h"
#include "printouts/danfe/VizeNFeDANFCe.h"
#include "printouts/danfe/VizeNFeDANFeA4.h"

#include <QDialog>
#include <memory>
#include <optional>

class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;

namespace qelt::nfe {

class TSinaisStatusNFe;

// "Enviar Email": the system's one e-mail dialog. The caller fills the fields and controls,
// loads its document (a note into VIZeNFe1, a CT-e component as VIZeCTe1, or the list of
// files) and shows it modally; "F5| Enviar" sends with the company's mail account.
class TFrmEmail : public QDialog {
    Q_OBJECT
public:
    explicit TFrmEmail(QWidget* parent = nullptr);
    ~TFrmEmail() override;

    QString vNome;        // the sender's display name
    QString vTipo;        // "NFE", "NFCE", "CTE", "PDV", "ORCAMENTO", "SPED"
    QString vTituloAnexo; // the title of every file of a plain e-mail
    bool AnexaArquivo = false;
    bool eNotaFiscal = false;
    bool eCTe = false;
    // Given, a sent e-mail's address is remembered as this terminal's last recipient.
    std::optional<core::TSessao> Sessao;

    QLineEdit *edtEmail, *EdtAssunto, *edtMensagem;
    QListWidget* LstAnexo;
    QPushButton *btnAdicionarAnexo, *btnExcluirAnexo, *btnEnviar, *btnFechar;
    QProgressBar* ProgressBar1;

    // Components. The NF-e component first: the printouts and the mail linked to it go first.
    fiscal::nfe::TVizeNFe VIZeNFe1;
    printouts::danfe::TVizeNFeDANFeA4 VIZeNFeDANFeRL1;
    printouts::danfe::TVizeNFeDANFCe VIZeNFeDANFCeFortesA41;
    dfe::TMailDFe VIZeMail1;
    // The CT-e component, plugged in by the CT-e list; its mail link is VIZeMail1.
    TDocumentoEmail* VIZeCTe1 = nullptr;

    void FormShow();
    void btnEnviarClick();
    void btnAdicionarAnexoClick();
    void btnExcluirAnexoClick();
    void VIZeMail1MailProcess(net::TMailStatus aStatus);
    void VIZeNFe1StatusChange(int status);

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void configuraMail();
    bool enviando_ = false;
    std::unique_ptr<TSinaisStatusNFe> sinaisStatus_;
};

} // namespace qelt::nfe
