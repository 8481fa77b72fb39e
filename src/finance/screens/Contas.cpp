// The accounts register. Account 1, the general cash account, is never edited here; no
// account is deleted. The list holds the accounts of every company.
#include "dados/Dados.h"
#include "finance/screens/Financas.h"
#include "registers/screens/TelaCadastro.h"

#include <QKeyEvent>
#include <QPushButton>

namespace qelt::finance {

namespace {

// Builds on the shared register screen and changes three things in it: the guard on editing, the
// keys of the list page and the search by account type. Whatever is not overridden follows
// TTelaCadastro.
class TfrmContas : public registers::TTelaCadastro {
public:
    TfrmContas(core::TContextoAplicacao& contexto, registers::TDefinicaoCadastro d, QWidget* parent)
        : TTelaCadastro(contexto, std::move(d), parent) {
        btnImprimir->setText(QStringLiteral("F5 | Imprimir"));
        // Closing first makes Open run the select again, so the shared query does not keep users
        // read earlier.
        core::Dados->qryPesqUsuario.Close();
        core::Dados->qryPesqUsuario.Open();
    }

    void Editar() override {
        // The row is tested before CODIGO is read. The exception leaves before the base opens the
        // edit page.
        if (Lista().Active() && !Lista().IsEmpty() && Lista().FieldByName("CODIGO").AsInteger() == 1)
            throw Exception(QString::fromUtf8("Não é permitido alterar o caixa geral!"));
        TTelaCadastro::Editar();
    }

protected:
    // True means the key is taken. F4 is taken with nothing done, so it goes no further; outside
    // the list page no key is taken here.
    bool TeclaPropria(QObject*, QKeyEvent* e) override {
        if (!NaLista()) return false;
        if (e->key() == Qt::Key_F5) {
            Imprimir();
            return true;
        }
        return e->key() == Qt::Key_F4; // printing is F5 here
    }
    // Tipo is the stored letter typed ("S" lists the tills)
    QString Condicao(const QString& texto, QVariantMap& valores) const override {
        // idx 2 is TIPO, third in d.Colunas counting from zero, so moving that column means
        // changing this number. The text is bound as LOC, never joined to the SQL.
        if (idx != 2) return TTelaCadastro::Condicao(texto, valores);
        valores["LOC"] = texto.trimmed();
        return QStringLiteral("TIPO=:LOC");
    }
};

} // namespace

// the stored letter and the word shown for it, in the list and on the edit page
const QList<QPair<QString, QString>> kTiposConta = {
    {"B", "BANCO"}, {"X", "CAIXA"}, {"S", "SUBCAIXA"}, {"C", "COFRE"}};

QWidget* CriaContas(core::TContextoAplicacao& contexto, QWidget* parent) {
    using namespace registers;
    TDefinicaoCadastro d;
    d.Forma = "frmContas";
    d.Titulo = "Contas";
    d.Menu = "MnContas";
    d.Consulta = &core::Dados->qryContas;
    d.Sql = "select * from CONTAS /*where*/";
    d.Colunas = {{"CODIGO", QString::fromUtf8("Código"), TBusca::Igual},
                 {"DESCRICAO", QString::fromUtf8("Descrição"), TBusca::PorParte},
                 {"TIPO", "Tipo", TBusca::ComecaCom, true, kTiposConta},
                 {"VIRTUAL_SITUACAO", QString::fromUtf8("Situação"), TBusca::Nenhuma, false},
                 {"VIRTUAl_USUARIO", QString::fromUtf8("Último Usuário"), TBusca::Nenhuma, false}};
    d.Campos = {
        {"edtCodigo", "CODIGO", QString::fromUtf8("Código"), TTipoCampo::Codigo},
        {"edtNome", "DESCRICAO", "Nome", TTipoCampo::Texto, QString::fromUtf8("Digite o Descrição!"), 40},
        {"cbTipo", "TIPO", "Tipo", TTipoCampo::Opcoes, {}, 0, kTiposConta},
        {"chkAtivo", "ATIVO", "Ativo", TTipoCampo::Ativo}};
    d.Tabela = "CONTAS";
    // EMPRESA has no field in d.Campos, so a new account gets its company only from here.
    d.Padroes = [](data::TDataSet& ds) {
        ds.FieldByName("EMPRESA").SetAsInteger(core::Dados->EmpresaAtual());
        ds.FieldByName("ATIVO").SetAsString("S");
    };
    d.Relatorio = "RelContas";
    d.DataSetRelatorio = "frxDBContas";
    d.SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    d.SelecaoTexto = Qt::black;
    d.SelecaoNegrito = true;
    // d is moved into the screen and must be complete by now.
    return new TfrmContas(contexto, std::move(d), parent);
}

} // namespace qelt::finance
