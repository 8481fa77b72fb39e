#pragma once
#include "core/ContextoAplicacao.h"
#include "registers/fiscais/ServicoTribNcm.h"

#include <QDialog>
#include <memory>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QWidget;

namespace qelt::core {
class TZormEdit;
}

namespace qelt::registers {

// "Cadastro Tributação Por NCM": one taxation rule, new or found by the four
// key fields the rule list hands over.
class TfrmCadTribNcm : public QDialog {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TfrmCadTribNcm(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);
    ~TfrmCadTribNcm() override;

    core::TZormEdit *edtNCM, *edtOrigem, *edtDestino, *edtCFOP;
    core::TZormEdit *edtCSTICMS, *edtCSOSN;
    QCheckBox* chkVendaPDV;
    QTabWidget* pgc;
    QWidget *tabICMS, *tabPisCofins, *tabIPI;
    core::TZormEdit *edtAliqICMS, *edtReducao, *edtAliqReduzida, *edtFCP, *edtICMSDiferido;
    QCheckBox* chkMonofasico;
    core::TZormEdit *edtMVANormal, *edtMVA;
    core::TZormEdit *edtCSTE, *edtCSTS, *edtAliqPIS, *edtAliqCOF;
    core::TZormEdit *edtCSTIPI, *edtAliqIPI, *edtANP, *edtGLP, *edtGNN, *edtGNI;
    QPushButton *btnNCM, *btnOrigem, *btnDestino, *btnCFOP, *btnCSTICMS, *btnCSOSN, *btnCSTE, *btnCSTS,
        *btnCSTIPI;
    QPushButton *btnGravar, *btnSair;

    QString cstICMSCodigo, csosnCodigo, csteCodigo, cstsCodigo, cstIPICodigo;
    QString cfopEouS, cfopEstInt;

    // Where the screen put the focus last (the focus itself needs an active window).
    QWidget* Foco() const { return foco_; }

    // What the fields do on entering and leaving them, as the focus runs them.
    void Abertura();
    bool ConfereNcm();
    void EntraCstIcms();
    void EntraCsosn();
    void EntraCsts();
    bool SaiCodigo(core::TZormEdit* campo);
    void SaiReducao();
    void AliqReduzidaMudou();
    // Enter in a field: the next one in the screen's order.
    void Avanca(QWidget* campo);
    void Localiza(QWidget* campo); // F4 or "..."
    void Gravar();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void monta();
    void liga();
    void foca(QWidget* w);
    QWidget* proximo(QWidget* campo) const;
    bool resolve(core::TZormEdit* campo, bool avisa);
    QString tipoCfop();
    TChaveTribNcm chave() const;
    void carrega(const QVariantMap& regra);
    // Runs a field's own action once: actions the focus sets off while another runs are dropped.
    void acao(const std::function<void()>& f);

    std::unique_ptr<TServicoTribNcm> servico_;
    QWidget* foco_ = nullptr;
    bool ocupado_ = false;
};

} // namespace qelt::registers
