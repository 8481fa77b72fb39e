// The plan-of-accounts register: every entry of every company, none protected, none
// deleted. The sorted title is marked without bold.
#include "dados/Dados.h"
#include "finance/screens/Financas.h"
#include "platform/ui/Dialogs.h"
#include "registers/screens/ModeloLista.h"
#include "registers/screens/TelaCadastro.h"

#include <QLineEdit>
#include <QTableView>

namespace qelt::finance {

namespace {

// Adapts the general register screen to the accounts: an input mask, an exact search by type and a
// required description.
class TfrmPlano : public registers::TTelaCadastro {
public:
    TfrmPlano(core::TContextoAplicacao& contexto, registers::TDefinicaoCadastro d, QWidget* parent)
        : TTelaCadastro(contexto, std::move(d), parent) {
        // The cast yields null when the editor is no line edit, and the mask is then left out.
        if (auto* conta = qobject_cast<QLineEdit*>(Editor("CONTA_COMPLETA")))
            conta->setInputMask(QStringLiteral("0.00.00.00.00.0000-0;_"));
        // the pattern's title click makes the sorted title bold; here it is only marked
        connect(&Modelo(), &QAbstractItemModel::headerDataChanged, this, [this] {
            // Clearing the bold column may announce a header change itself; the test for -1 stops
            // that from calling this handler again and again.
            if (Modelo().Negrito() != -1) Modelo().SetNegrito(-1);
        });
    }

protected:
    QString Condicao(const QString& texto, QVariantMap& valores) const override {
        // Column 2 is DC, whose search is an exact match: typing "C" gives DC=:LOC with LOC = "C".
        // The other columns keep the base class's condition.
        if (idx != 2) return TTelaCadastro::Condicao(texto, valores);
        valores["LOC"] = texto.trimmed();
        return QStringLiteral("DC=:LOC");
    }
    // A description of blanks alone counts as empty; the message is shown and false returned.
    bool Confere() override {
        if (!Lista().FieldByName("DESCRICAO").AsString().trimmed().isEmpty()) return true;
        ui::ShowMessage(QString::fromUtf8("Digite o Descrição!"));
        Editor("CONTA_COMPLETA")->setFocus();
        return false;
    }
};

} // namespace

QWidget* CriaPlanoContas(core::TContextoAplicacao& contexto, QWidget* parent) {
    using namespace registers;
    TDefinicaoCadastro d;
    d.Forma = "frmPlano";
    d.Titulo = "Plano de Contas";
    d.Menu = "MnPlanoContas";
    // The screen works on the shared qryPlano of Dados, not on a query of its own.
    d.Consulta = &core::Dados->qryPlano;
    d.Sql = "select * from PLANO /*where*/";
    d.Colunas = {{"CODIGO", QString::fromUtf8("Código"), TBusca::Igual},
                 {"DESCRICAO", QString::fromUtf8("Descrição"), TBusca::ComecaCom},
                 {"DC", "Tipo", TBusca::ComecaCom}};
    d.Campos = {{"edtCodigo", "CODIGO", QString::fromUtf8("Código"), TTipoCampo::Codigo},
                {"edtConta", "CONTA_COMPLETA", "Conta Completa", TTipoCampo::Texto, {}, 30},
                {"cbTipo",
                 "DC",
                 "Tipo",
                 TTipoCampo::Opcoes,
                 {},
                 0,
                 {{"C", QString::fromUtf8("CRÉDITO")}, {"D", QString::fromUtf8("DÉBITO")}}},
                {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, {}, 100}};
    d.Tabela = "PLANO";
    // A new entry starts as "C", one of the two choices offered for the type.
    d.Padroes = [](data::TDataSet& ds) { ds.FieldByName("DC").SetAsString("C"); };
    d.Relatorio = "RelPlano";
    d.DataSetRelatorio = "frxDBPlano";
    d.SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    d.SelecaoTexto = Qt::black;
    d.SelecaoNegrito = true;
    // The definition is moved into the screen, so d must not be used after this.
    return new TfrmPlano(contexto, std::move(d), parent);
}

} // namespace qelt::finance
