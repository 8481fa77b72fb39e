/*
 * Holds the rules and statements around the EMPRESA record: checking it, saving it, filling a new
 * one and creating its default tax rows. A screen's data set is filled by PreencheNovaEmpresa,
 * checked by Conferir and written by Gravar, which does not call Conferir itself. The rest are
 * lookups, option lists as text, two updates of counters and flags on a given connection, and the
 * transfer of the company's data to a Pix component. Refusals are mostly raised as exceptions
 * whose text is meant for the operator.
 */
#include "core/ServicoEmpresa.h"

#include "core/DireitosServicos.h"
#include "pix/PixCD.h"
#include "pix/PixValidators.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Query.h"

#include <tuple>

namespace qelt::core {

namespace {
const QString kEmpresaFisica = QStringLiteral("FÍSICA");
const QString kEmpresaJuridica = QStringLiteral("JURÍDICA");

// The br validators report through their return value, where an empty text means valid; this turns
// any other text into an exception.
void ConfereDocumento(const QString& erro) {
    if (!erro.isEmpty()) throw Exception(erro);
}

bool EmEdicao(const data::TDataSet& ds) {
    return ds.State() == data::TDataSetState::dsInsert || ds.State() == data::TDataSetState::dsEdit;
}
} // namespace

// Reports problems in two ways: a missing field is returned with its column and message, while an
// invalid document raises. Only the first missing field comes back, in the order of the list, and
// documents are checked once no field is missing. nullopt means the record passed.
std::optional<TCampoFaltando> TServicoEmpresa::Conferir(const data::TDataSet& empresa) {
    const QString tipo = empresa.FieldByName(QStringLiteral("TIPO")).AsString();
    std::vector<std::pair<QString, QString>> obrigatorios = {
        {"RAZAO", "Digite o Nome ou Razão Social!"},
        {"FANTASIA", "Digite o Apelido ou Nome Fantasia!"},
        {"ENDERECO", "Digite o Endereço!"},
        {"NUMERO", "Digite o Número do endereço!"},
        {"BAIRRO", "Digite o Bairro!"},
        {"CIDADE", "Digite o Cidade!"},
        {"CNPJ", "Digite o CPF ou CNPJ!"},
        {"FONE", "Digite o Telefone!"}};
    // CNAE is required only for a legal entity, so it joins the list after the type is known.
    if (tipo == kEmpresaJuridica) obrigatorios.emplace_back("CNAE", "Digite o CNAE!");
    for (const auto& [coluna, mensagem] : obrigatorios)
        if (empresa.FieldByName(coluna).AsString().trimmed().isEmpty())
            return TCampoFaltando{coluna, mensagem};

    const QString cnpj = empresa.FieldByName(QStringLiteral("CNPJ")).AsString();
    // A TIPO that equals neither constant skips the document checks altogether. The comparison is
    // exact, accents included.
    if (tipo == kEmpresaFisica) {
        ConfereDocumento(br::ValidarDocCPF(cnpj));
    } else if (tipo == kEmpresaJuridica) {
        // the all-ones numbers stand for a company still being set up
        if (cnpj != QLatin1String("11111111111111")) ConfereDocumento(br::ValidarDocCNPJ(cnpj));
        // IE is optional: an empty one passes. A filled one is checked against the rules of the
        // record's UF, so that field has to be set before the check.
        const QString ie = empresa.FieldByName(QStringLiteral("IE")).AsString();
        if (!ie.isEmpty() && ie != QLatin1String("111111111111"))
            ConfereDocumento(br::ValidarDocIE(ie, empresa.FieldByName(QStringLiteral("UF")).AsString()));
    }
    return std::nullopt;
}

// The configured CNPJ counts only when it is among the installation's resellers; an empty or
// unknown one falls back to the default reseller.
QString TServicoEmpresa::Representante(const QString& cnpjConfig, const TInstalacao& instalacao) {
    if (!cnpjConfig.isEmpty() && instalacao.Revendas.contains(cnpjConfig)) return cnpjConfig;
    return instalacao.RevendaPadrao;
}

// Returns a message naming the company that already has this document, or an empty text when it is
// free. The record's own code is excluded, so saving a company again does not clash with itself.
QString TServicoEmpresa::DocumentoEmUso(const QString& documento, int empresa) {
    // Both sides are reduced to digits, because the stored value may carry punctuation: "12.345-6"
    // and "123456" count as equal. This is why the comparison is made here and not in the SQL.
    auto digitos = [](const QString& t) {
        QString d;
        for (const QChar c : t)
            if (c.isDigit()) d += c;
        return d;
    };
    const QString procurado = digitos(documento);
    // Without this return, a document with no digits would match every other company whose CNPJ
    // has no digits either.
    if (procurado.isEmpty()) return {};
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(
        "SELECT CODIGO, CNPJ, FANTASIA, RAZAO FROM EMPRESA WHERE CODIGO <> :CODIGO AND CNPJ IS NOT NULL");
    q.ParamByName("CODIGO").SetAsInteger(empresa);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        if (digitos(q.FieldByName("CNPJ").AsString()) != procurado) continue;
        QString nome = q.FieldByName("FANTASIA").AsString().trimmed();
        if (nome.isEmpty()) nome = q.FieldByName("RAZAO").AsString().trimmed();
        // The name is inserted last, so a percent sign followed by a digit inside it is not taken
        // for a placeholder.
        return QStringLiteral("Este CPF/CNPJ já está cadastrado na empresa %1 - %2.")
            .arg(q.FieldByName("CODIGO").AsInteger())
            .arg(nome);
    }
    return {};
}

// The right and the duplicate document are checked before the transaction begins, so a refusal
// leaves the data set unposted. The company and its default taxes are then posted under one guard
// and committed together.
void TServicoEmpresa::Gravar(data::TDataSet& empresa, data::TDataSet* impostoPadrao) {
    ExigeDireito(sessao_, QStringLiteral("Empresa.Grava"));
    const QString emUso = DocumentoEmUso(empresa.FieldByName(QStringLiteral("CNPJ")).AsString(),
                                         empresa.FieldByName(QStringLiteral("CODIGO")).AsInteger());
    if (!emUso.isEmpty()) throw Exception(emUso);
    data::TTransactionGuard guarda(sessao_.Banco());
    empresa.Post();
    // The tax data set is optional, and is posted only while a row is being inserted or edited.
    if (impostoPadrao && EmEdicao(*impostoPadrao)) impostoPadrao->Post();
    guarda.Commit();
}

// Only sets field values, so the data set must already accept edits and the caller still has to
// post it.
void TServicoEmpresa::PreencheNovaEmpresa(data::TDataSet& empresa) {
    empresa.FieldByName(QStringLiteral("TIPO")).SetAsString(kEmpresaJuridica);
    empresa.FieldByName(QStringLiteral("CODIGO_PAIS")).SetAsInteger(1058);
    empresa.FieldByName(QStringLiteral("CIDADE")).SetAsString(QStringLiteral("PARAGOMINAS"));
    empresa.FieldByName(QStringLiteral("UF")).SetAsString(QStringLiteral("PA"));
    for (const char* c : {"API_PIX_BANCO", "API_PIX_AMBIENTE", "API_PIX_TIPO_CHAVE_PIX"})
        empresa.FieldByName(QLatin1String(c)).SetAsInteger(0);
    // Each of these switches starts as an explicit "N" instead of null, so a comparison with 'S'
    // or 'N' in SQL has a value to work on.
    for (const char* c : {"DESCONTO_ITEM_PDV",
                          "HABILITA_ACRESCIMO",
                          "HABILITA_DESCONTO_PDV",
                          "PAGAMENTO_DINHEIRO",
                          "LER_PESO",
                          "CHECA_LIMITE",
                          "PESQUISA_POR_PARTE",
                          "SEGUNDA_VIA_NFCE",
                          "GERAR_NFE_PDV",
                          "IMPRIME_VIALOJA",
                          "EXIBE_CREDIARIO",
                          "EXIBE_CARTOES",
                          "EXIBE_PIX",
                          "USAR_NUMERO_INICIAL",
                          "USA_CREDITO_SIMPLES",
                          "PUXA_CFOP_PRODUTO",
                          "EXIBE_ESTOQUE_FISCAL",
                          "BAIXAR_ESTOQUE_NFE",
                          "RESPONSAVEL_TECNICO",
                          "TRANSMITIR_CARTAO_AUTO",
                          "OCULTAR_SALDO_ANTERIOR",
                          "SERVIDOR_SMTP_PROPRIO",
                          "RATEAR_FRETE",
                          "BLOQUEAR_CPF",
                          "AUTO_CADASTRO_PRODUTO",
                          "LANCAR_CARTAO_CR",
                          "MOSTRA_RATEIO",
                          "USA_PR_CUSTO",
                          "USAAPIPIX_BB",
                          "USAAPIPIX_MERCADOPAGO"})
        empresa.FieldByName(QLatin1String(c)).SetAsString(QStringLiteral("N"));
}

// Measured in characters: "4711301" has 7 and passes, while "4711-3/01" has 9 and raises. Null is
// treated like an empty text.
void TServicoEmpresa::ConfereCNAE(const QVariant& valor) {
    const QString s = valor.isNull() ? QString() : valor.toString();
    // an empty CNAE is no CNAE: only a written one must have its seven digits
    if (!s.isEmpty() && s.size() != 7) throw Exception(QStringLiteral("Tamanho do CNAE inválido!"));
}

int TServicoEmpresa::Quantidade() const {
    QSqlQuery q = data::ExecLeitura(sessao_.Banco(), QStringLiteral("SELECT COUNT(*) FROM EMPRESA"));
    return data::ProximaLinha(q) ? q.value(0).toInt() : 0;
}

bool TServicoEmpresa::Existe(int empresa) const {
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT COUNT(*) FROM EMPRESA WHERE CODIGO = :C"),
                            {{QStringLiteral("C"), empresa}})
               .toInt() > 0;
}

// Sets connection and statement but opens nothing. The caller still has to fill cod and EMPRESA
// before opening the two queries that use them.
void TServicoEmpresa::PreparaCadastro(data::TQuery& empresa, data::TQuery& cidades, data::TQuery& paises,
                                      data::TQuery& impostoPadrao) const {
    for (data::TQuery* q : {&empresa, &cidades, &paises, &impostoPadrao})
        q->SetConnection(&sessao_.Banco());
    empresa.SetSQL(QStringLiteral("SELECT * FROM EMPRESA WHERE CODIGO = :cod"));
    cidades.SetSQL(QStringLiteral("SELECT * FROM CIDADE ORDER BY DESCRICAO"));
    paises.SetSQL(QStringLiteral("SELECT * FROM PAISES ORDER BY NOME"));
    impostoPadrao.SetSQL(
        QStringLiteral("SELECT * FROM PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = :EMPRESA ORDER BY CODIGO"));
}

// Replaces whatever statement the query held, so it is closed first. The left join keeps the
// company row even when ID_CIDADE matches no city; the two VIRTUAL columns are null then.
void TServicoEmpresa::AbreEmpresa(data::TQuery& empresa) const {
    empresa.Close();
    empresa.SetConnection(&sessao_.Banco());
    empresa.SetSQL(QStringLiteral("SELECT E.*, C.CODUF AS VIRTUAL_ID_UF, C.UF AS VIRTUAL_UF FROM EMPRESA E "
                                  "LEFT JOIN CIDADE C ON C.CODIGO = E.ID_CIDADE WHERE E.CODIGO = :E"));
    empresa.ParamByName("E").SetAsInteger(sessao_.Empresa);
    empresa.Open();
}

// Creates the four default rows only for a company that has none, and returns whether it did. The
// count and the inserts share one guard, and Commit comes after the last insert, so a failure
// halfway does not commit a partial set. With existing rows it returns false without writing.
bool TServicoEmpresa::CriaImpostosPadrao(int empresa) {
    data::TConnection& banco = sessao_.Banco();
    data::TTransactionGuard guarda(banco);
    data::TQuery q(&banco);
    q.SetSQL(QStringLiteral("SELECT COUNT(*) FROM PRODUTO_IMPOSTOS_PADRAO WHERE EMPRESA = :EMPRESA"));
    q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    q.Open();
    const bool vazia = q.Fields(0).AsInteger() == 0;
    // The same query object is reused for the insert, so the count is closed before its text
    // changes.
    q.Close();
    if (!vazia) return false;
    const std::tuple<int, const char*, const char*> padroes[] = {{1, "T", "TRIBUTADO"},
                                                                 {2, "F", "SUBSTITUIÇÃO TRIBUTARIA"},
                                                                 {3, "I", "ISENTO"},
                                                                 {4, "N", "NÃO TRIBUTADO"}};
    q.SetSQL(QStringLiteral("INSERT INTO PRODUTO_IMPOSTOS_PADRAO (CODIGO, EMPRESA, SIGLA, DESCRICAO) "
                            "VALUES (:CODIGO, :EMPRESA, :SIGLA, :DESCRICAO)"));
    for (const auto& [codigo, sigla, descricao] : padroes) {
        q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
        q.ParamByName(QStringLiteral("SIGLA")).SetAsString(QString::fromLatin1(sigla));
        // The descriptions have accented letters and need UTF-8 decoding; the one-letter codes are
        // plain ASCII, where Latin-1 gives the same result.
        q.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(QString::fromUtf8(descricao));
        q.ExecSQL();
    }
    guarda.Commit();
    return true;
}

// One option per line, separated by CR LF, with a three-digit code, a space and the description.
// Code that reads an option back can take the first three characters.
QString TServicoEmpresa::ListaCST() {
    return QStringList{
        QStringLiteral("000 Tributada integralmente"),
        QStringLiteral("010 Tributada e com cobrança do ICMS por substituição tributaria"),
        QStringLiteral("020 Com redução de base de calculo"),
        QStringLiteral("030 Isenta ou não tributada e com cobrança de ICMS por substituição"),
        QStringLiteral("040 Isenta"),
        QStringLiteral("041 Não tributada"),
        QStringLiteral("050 Com suspensão"),
        QStringLiteral("051 Com diferimento"),
        QStringLiteral("060 ICMS cobrado anteriormente por substituição tributaria"),
        QStringLiteral("070 Com redução da base de calculo e cobrança do ICMS por substituição "
                       "tributaria"),
        QStringLiteral("090 Outras")}
        .join(QStringLiteral("\r\n"));
}

QString TServicoEmpresa::ListaCSOSN() {
    return QStringList{
        QStringLiteral("101 Tributada pelo Simples Nacional com permissão de crédito"),
        QStringLiteral("102 Tributada pelo Simples Nacional sem permissão de crédito"),
        QStringLiteral("103 Isenção do ICMS no Simples Nacional para faixa de receita bruta"),
        QStringLiteral(
            "201 Tributada pelo Simples Nacional com permissão de crédito e com cobrança do ICMS por "
            "substituição tributária"),
        QStringLiteral(
            "202 Tributada pelo Simples Nacional sem permissão de crédito e com cobrança do ICMS por "
            "substituição tributária"),
        QStringLiteral(
            "203 Isenção do ICMS no Simples Nacional para faixa de receita bruta e com cobrança do ICMS "
            "por substituição tributária"),
        QStringLiteral("300 Imune"),
        QStringLiteral("400 Não tributada pelo Simples Nacional"),
        QStringLiteral(
            "500 ICMS cobrado anteriormente por substituição tributária (substituído) ou por antecipação"),
        QStringLiteral("900 Outros")}
        .join(QStringLiteral("\r\n"));
}

// Unlike the two lists above, the code has two digits and a tab stands between it and the
// description.
QString TServicoEmpresa::ListaIPI() {
    return QStringList{QStringLiteral("00\tEntrada com Recuperação de Crédito"),
                       QStringLiteral("01\tEntrada Tributável com Alíquota Zero"),
                       QStringLiteral("02\tEntrada Isenta"),
                       QStringLiteral("03\tEntrada Não-Tributada"),
                       QStringLiteral("04\tEntrada Imune"),
                       QStringLiteral("05\tEntrada com Suspensão"),
                       QStringLiteral("49\tOutras Entradas"),
                       QStringLiteral("50\tSaída Tributada"),
                       QStringLiteral("51\tSaída Tributável com Alíquota Zero"),
                       QStringLiteral("52\tSaída Isenta"),
                       QStringLiteral("53\tSaída Não-Tributada"),
                       QStringLiteral("54\tSaída Imune"),
                       QStringLiteral("55\tSaída com Suspensão"),
                       QStringLiteral("99\tOutras Saídas")}
        .join(QStringLiteral("\r\n"));
}

// The condition on 'S' makes a repeated call harmless: the second one matches no row. It runs on
// the caller's connection and opens no guard of its own.
void TServicoEmpresa::NumeroInicialUsado(data::TConnection& c, const QVariant& empresa) {
    data::ExecStatement(c,
                        "UPDATE EMPRESA SET USAR_NUMERO_INICIAL = 'N' WHERE CODIGO = :E AND "
                        "USAR_NUMERO_INICIAL = 'S'",
                        {{"E", empresa}});
}

// Moves the stored number forward only. With 120 stored, "115" is ignored and "121" is written. A
// text that is not a whole number changes nothing.
void TServicoEmpresa::AvancaUltimoNSU(data::TConnection& c, int empresa, const QString& nsu) {
    bool ok = false;
    const qint64 novo = nsu.trimmed().toLongLong(&ok);
    if (!ok) return;
    // Compared as numbers, since as text "9" would rank above "10". ok is reused here: a stored
    // value that is empty or unreadable sets it to false, and the new number is then written.
    const qint64 atual =
        data::ExecScalar(c, "SELECT ULTIMONSU FROM EMPRESA WHERE CODIGO = :E", {{"E", empresa}})
            .toString()
            .trimmed()
            .toLongLong(&ok);
    if (ok && atual >= novo) return;
    // Writes the trimmed text rather than the parsed number, so leading zeros are kept.
    data::ExecStatement(c, "UPDATE EMPRESA SET ULTIMONSU = :N WHERE CODIGO = :E",
                        {{"N", nsu.trimmed()}, {"E", empresa}});
}

// The two strings are parallel: the letter at an index in com is replaced by the one at the same
// index in sem, so "São" becomes "Sao". Any letter added to one needs its partner at the same
// place in the other. Characters not listed stay as they are, and the length never changes.
QString TrocaAcentosPix(const QString& texto) {
    static const QString com = QStringLiteral("áéíóúÁÉÍÓÚàèìòùÀÈÌÒÙäëïöüÄËÏÖÜãõÃÕâêîôûÂÊÎÔÛçÇñÑ");
    static const QString sem = QStringLiteral("aeiouAEIOUaeiouAEIOUaeiouAEIOUaoAOaeiouAEIOUcCnN");
    QString r = texto;
    for (QChar& c : r) {
        const qsizetype i = com.indexOf(c);
        if (i >= 0) c = sem.at(i);
    }
    return r;
}

// Fills the component's receiver from the session's company. Name and city lose their accents and
// are cut to 25 and 15 characters, and the CEP passes through OnlyNumber first.
void ConfiguraPixDaEmpresa(const TSessao& sessao, pix::TVizePixCD& pix) {
    data::TQuery q(&sessao.Banco());
    q.SetSQL(QStringLiteral("SELECT FANTASIA, CEP, CIDADE, UF FROM EMPRESA WHERE CODIGO = :E"));
    q.ParamByName(QStringLiteral("E")).SetAsInteger(sessao.Empresa);
    q.Open();
    // Without a company row every field reads as empty, so the receiver's earlier values are
    // overwritten with empty texts rather than kept.
    const auto campo = [&q](const char* nome) {
        return q.IsEmpty() ? QString() : q.TextoCampo(QLatin1String(nome));
    };
    pix::TVizePixRecebedor& r = pix.Recebedor();
    r.SetNome(TrocaAcentosPix(campo("FANTASIA")).left(25));
    r.SetCEP(pix::OnlyNumber(campo("CEP")).left(25));
    r.SetCidade(TrocaAcentosPix(campo("CIDADE")).left(15));
    r.SetUF(campo("UF"));
}

} // namespace qelt::core
