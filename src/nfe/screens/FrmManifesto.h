#pragma once
#include "core/ContextoAplicacao.h"
#include "nfe/ManifestoNFe.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabBar;
class QTableWidget;

namespace qelt::nfe {

// "Notas de Fornecedor": the NF-e suppliers issued to the company, queried from the national
// environment, manifested and read into a purchase. The commands need the edit right.
class TFrmManifesto : public QWidget {
    Q_OBJECT
protected:
    core::TContextoAplicacao& contexto_; // the application's, from whoever opens the screen

public:
    explicit TFrmManifesto(core::TContextoAplicacao& contexto, QWidget* parent = nullptr);

    QLabel *lblChave, *lblTotal, *lblLoc, *lblEmpresa;
    QLineEdit *maskInicio, *maskFim, *edtLoc;
    QPushButton *btnChave, *btnLote, *btnMnifestar, *btnDesconhecer, *btnGerar, *btnFiltrar;
    QTabBar* TabSet1;
    QTableWidget* DBGrid1;
    int idx = 0;
    QString vOrdem = QStringLiteral(" ASC");

    void Filtrar();
    void TituloClicado(int coluna);
    void btnChaveClick();
    void btnLoteClick();
    void btnMnifestarClick();
    void btnDesconhecerClick();
    void btnGerarClick();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    TServicoManifestoNFe servico();
    int codigoAtual() const;
    void linhaMudou();
    void manifesta(int codigo, fiscal::TpcnTpEvento tipo);

    std::vector<QVariantMap> linhas_;
};

} // namespace qelt::nfe
