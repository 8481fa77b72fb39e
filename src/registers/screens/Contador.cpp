// The company's accountants, offered by the SPED screens for register 0100 and read by
// the monthly package for its recipient.
#include "dados/Dados.h"
#include "dados/SessaoDados.h"
#include "registers/screens/Registros.h"
#include "registers/screens/TelaCadastro.h"

namespace qelt::registers {

namespace {

// Extends the generic register screen in one point: whatever the base writes on a save, the row is
// also stamped with the user of the current session.
class TfrmContador : public TTelaCadastro {
public:
    using TTelaCadastro::TTelaCadastro;

protected:
    // who created or last changed the row
    void GravaCampos() override {
        // The base moves the screen's fields into the row. FK_USUARIO is not among the fields
        // CriaContador defines, so it has no editor and has to be set here by hand.
        TTelaCadastro::GravaCampos();
        Lista().FieldByName("FK_USUARIO").SetAsInteger(contexto_.Sessao().Usuario);
    }
};

// Builds the choices for the city field as pairs of stored code and shown text, for example
// "Campinas - SP". The leading empty pair lets a row go without a city.
QList<QPair<QString, QString>> Cidades() {
    QList<QPair<QString, QString>> lista{{QString(), QString()}};
    data::TQuery& q = core::Dados->qryCidade;
    // The query belongs to core::Dados and may still be open from another use. Closing and
    // reopening it runs it again, so the list reflects the table as it is now.
    if (q.Active()) q.Close();
    q.Open();
    for (q.First(); !q.Eof(); q.Next())
        lista.append(
            {q.FieldByName("CODIGO").AsString(),
             q.FieldByName("DESCRICAO").AsString() + QStringLiteral(" - ") + q.FieldByName("UF").AsString()});
    return lista;
}

// The 27 Brazilian state codes, with the same text stored and shown, after an empty pair for no
// state.
QList<QPair<QString, QString>> Estados() {
    QList<QPair<QString, QString>> lista{{QString(), QString()}};
    for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        lista.append({QString::fromLatin1(uf), QString::fromLatin1(uf)});
    return lista;
}

} // namespace

QWidget* CriaContador(core::TContextoAplicacao& contexto, QWidget* parent) {
    TDefinicaoCadastro d;
    d.Forma = "frmContador";
    d.Titulo = QStringLiteral("Contadores");
    d.Menu = "MnContador";
    d.Sql = "select * from CONTADOR where FK_empresa=:id /*where*/";
    d.Parametros = [](data::TQuery& q) { q.ParamByName("id").SetAsInteger(core::Dados->EmpresaAtual()); };
    d.Colunas = {{"CODIGO", QStringLiteral("Código"), TBusca::Igual}, {"NOME", "Nome", TBusca::PorParte}};
    // Cidades() and Estados() run while this list is being built, so their choices are a snapshot
    // taken when the screen is created.
    d.Campos = {{"edtCodigo", "CODIGO", QStringLiteral("Código"), TTipoCampo::Codigo},
                {"edtNome", "NOME", "Nome", TTipoCampo::Texto, QStringLiteral("Digite o Nome!"), 50},
                {"edtCnpj", "CNPJ", "CNPJ/CPF", TTipoCampo::Texto, {}, 15},
                {"edtCrc", "CRC", "CRC", TTipoCampo::Texto, {}, 10},
                {"edtEndereco", "ENDERECO", QStringLiteral("Endereço"), TTipoCampo::Texto, {}, 50},
                {"edtNumero", "NUMERO", QStringLiteral("Número"), TTipoCampo::Texto, {}, 10},
                {"edtCep", "CEP", "CEP", TTipoCampo::Texto, {}, 8},
                {"edtBairro", "BAIRRO", "Bairro", TTipoCampo::Texto, {}, 40},
                {"cbCidade", "COD_MUN", "Cidade", TTipoCampo::Opcoes, {}, 0, Cidades()},
                {"cbUF", "UF", "UF", TTipoCampo::Opcoes, {}, 0, Estados()},
                {"edtFone", "FONE", "Fone", TTipoCampo::Texto, {}, 12},
                {"edtEmail", "EMAIL", "Email", TTipoCampo::Texto, {}, 70}};
    d.Tabela = "CONTADOR";
    // The function moves into the screen with the definition and holds contexto by reference, so
    // the context must outlive the screen. FK_EMPRESA has to match the company the query filters
    // by, or a new accountant would not show in its own list.
    d.Padroes = [&contexto](data::TDataSet& ds) {
        ds.FieldByName("FK_EMPRESA").SetAsInteger(core::Dados->EmpresaAtual());
        ds.FieldByName("FK_USUARIO").SetAsInteger(contexto.Sessao().Usuario);
    };
    d.Relatorio = "RelContador";
    d.DataSetRelatorio = "frxDBContador";
    d.SelecaoFundo = QColor(0xC0, 0xC0, 0xC0);
    d.SelecaoTexto = Qt::black;
    d.SelecaoNegrito = true;
    d.BotaoCancelar = "Esc | Sair";
    return new TfrmContador(contexto, std::move(d), parent);
}

} // namespace qelt::registers
