/*
 * Checks a carrier row, saves it and lists the cities to choose from. Conferir reports a missing
 * column through its result and a wrong document through an exception, so a caller has to handle
 * both. Gravar does not run Conferir; a caller that wants the checks calls it first.
 */
#include "registers/ServicoTransportadora.h"

#include "core/DireitosServicos.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Query.h"

namespace qelt::registers {

namespace {
// The validators return an error text, and an empty one means the document passed.
void ConfereDocumentoTransp(const QString& erro) {
    if (!erro.isEmpty()) throw Exception(erro);
}

// Goes through campos in the order given and stops at the first blank one, so the list order
// decides which message the user sees. A value made only of spaces counts as empty.
std::optional<core::TCampoFaltando>
PrimeiroVazio(const data::TDataSet& transp,
              std::initializer_list<std::pair<const char*, const char*>> campos) {
    for (const auto& [coluna, mensagem] : campos)
        if (transp.FieldByName(QLatin1String(coluna)).AsString().trimmed().isEmpty())
            return core::TCampoFaltando{QLatin1String(coluna), QString::fromUtf8(mensagem)};
    return std::nullopt;
}
} // namespace

std::optional<core::TCampoFaltando> TServicoTransportadora::Conferir(const data::TDataSet& transp) {
    if (transp.FieldByName(QStringLiteral("PESSOA")).IsNull())
        return core::TCampoFaltando{QStringLiteral("PESSOA"), QStringLiteral("Digite o Tipo de Pessoa!")};
    if (auto falta = PrimeiroVazio(transp, {{"CNPJ", "Digite CNPJ!"}, {"NOME", "Digite NOME!"}}))
        return falta;
    const QString pessoa = transp.FieldByName(QStringLiteral("PESSOA")).AsString();
    const QString documento = transp.FieldByName(QStringLiteral("CNPJ")).AsString();
    // The CNPJ column holds the CPF when the person is "FÍSICA".
    if (pessoa == QStringLiteral("FÍSICA") && documento != QLatin1String("000.000.000-00"))
        ConfereDocumentoTransp(br::ValidarDocCPF(documento));
    // The state registration is checked inside this branch, so the all-zero CNPJ skips that check
    // too, and so does a blank IE.
    if (pessoa == QStringLiteral("JURÍDICA") && documento != QLatin1String("00.000.000/0000-00")) {
        ConfereDocumentoTransp(br::ValidarDocCNPJ(documento));
        const QString ie = transp.FieldByName(QStringLiteral("IE")).AsString().trimmed();
        if (!ie.isEmpty())
            ConfereDocumentoTransp(br::ValidarDocIE(ie, transp.FieldByName(QStringLiteral("UF")).AsString()));
    }
    // Tested last, so a wrong document is raised before a missing address is reported.
    return PrimeiroVazio(transp, {{"ENDERECO", "Digite ENDEREÇO!"},
                                  {"BAIRRO", "Digite BAIRRO!"},
                                  {"CIDADE", "Digite MUNICIPIO!"},
                                  {"UF", "Digite UF!"}});
}

void TServicoTransportadora::Gravar(data::TDataSet& transp) {
    // The state is read before Post to tell an insert from an edit; any state other than dsInsert
    // asks for the edit right.
    core::ExigeDireito(sessao_,
                       transp.State() == data::TDataSetState::dsInsert ? QStringLiteral("Cadastro.Inclui")
                                                                       : QStringLiteral("Cadastro.Edita"),
                       QStringLiteral("MnMotorista"));
    data::TTransactionGuard guarda(sessao_.Banco());
    transp.Post();
    guarda.Commit();
}

QVector<TCidadeTransp> TServicoTransportadora::Cidades() const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL("select CODIGO, DESCRICAO, UF from CIDADE order by DESCRICAO");
    q.Open();
    QVector<TCidadeTransp> cidades;
    for (q.First(); !q.Eof(); q.Next())
        cidades.push_back({q.FieldByName("CODIGO").AsInteger(), q.FieldByName("DESCRICAO").AsString(),
                           q.FieldByName("UF").AsString()});
    return cidades;
}

} // namespace qelt::registers
