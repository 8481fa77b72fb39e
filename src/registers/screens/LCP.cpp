// Service-list codes of service invoices. No rights are read; Esc closes the list, and on
// the edit page asks first. The four-character code is typed for a new row (the list
// draws none) and stays fixed afterwards, as it is the key.
#include "dados/Dados.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

namespace qelt::registers {

namespace {

class TfrmLCP : public TTelaCadastro {
public:
    TfrmLCP(core::TContextoAplicacao& contexto, registers::TDefinicaoCadastro d, QWidget* parent)
        : TTelaCadastro(contexto, std::move(d), parent) {
        btnSair = new QPushButton(QStringLiteral("Esc | Sair"), pgLista);
        btnSair->setObjectName("btnSair");
        btnSair->setAutoDefault(false);
        botoesLista->addWidget(btnSair);
        connect(btnSair, &QPushButton::clicked, this, &QDialog::reject);
    }
    QPushButton* btnSair;

    void Novo() override {
        codigo()->setReadOnly(false);
        TTelaCadastro::Novo();
        codigo()->setFocus();
    }
    void Editar() override {
        codigo()->setReadOnly(true);
        TTelaCadastro::Editar();
    }

protected:
    void FormShow() override {
        // sorted by code without the title click: the titles keep their design captions
        pgc->setCurrentWidget(pgLista);
        idx = 0;
        vOrdem = QStringLiteral(" ASC");
        AtualizaLista();
        edtLoc->setFocus();
    }
    void EscNaLista() override { reject(); }
    void EscNoCadastro() override {
        if (ui::AskYesNo(QStringLiteral("Tem Certeza de que deseja sair de Lista de Serviços?"),
                         QStringLiteral("Confirmação")))
            Cancelar();
    }
    void GravaCampos() override {
        TTelaCadastro::GravaCampos();
        if (!codigo()->isReadOnly()) Lista().FieldByName("CODIGO").SetAsString(codigo()->text().trimmed());
    }
    bool Confere() override {
        if (!Lista().FieldByName("CODIGO").AsString().trimmed().isEmpty()) return true;
        ui::ShowMessage(QStringLiteral("Digite o Código!"));
        codigo()->setFocus();
        return false;
    }

private:
    QLineEdit* codigo() const { return static_cast<QLineEdit*>(Editor("CODIGO")); }
};

} // namespace

QWidget* CriaLCP(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmLCP";
    d.Titulo = QStringLiteral("Lista de Serviços");
    d.Permissoes = false;
    d.Sql = "select * from NFSE_LCP /*where*/";
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::IgualTexto},
                 {"DESCRICAO", QStringLiteral("Descrição"), TBusca::ComecaCom}};
    d.Campos = {
        {"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo, QString(), 4},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Descrição!"), 100},
        {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo}};
    d.Padroes = [](data::TDataSet& ds) { ds.FieldByName("ATIVO").SetAsString("S"); };
    d.Relatorio = "RelLCP";
    d.DataSetRelatorio = "frxDBLCP";
    return new TfrmLCP(contexto, std::move(d), parent);
}

} // namespace qelt::registers
