/*
 * Builds the SQL of the people list and applies the rules for filling, checking and storing rows
 * of PESSOA and entries of its contact log. A list search goes from MontaPesquisaPessoas through
 * SqlPesquisaPessoas to ParametrosPesquisaPessoas, and the last two must get the same
 * TPesquisaPessoas, since its conditions decide which parameters the text holds. A screen's person
 * takes another path: a Preenche method sets defaults in the open row, the Aplica methods may
 * overwrite the address, Conferir asks or refuses, and Gravar posts. Gravar does not call
 * Conferir, so the caller runs it first. GravaRapida and the note inserts write straight by SQL
 * and take a new key when theirs is already used.
 */
#include "registers/pessoas/ServicoPessoa.h"

#include "core/BuscaTrigramas.h"
#include "core/DireitosServicos.h"
#include "platform/brasil/Contribuinte.h"
#include "platform/brasil/Documentos.h"
#include "platform/brasil/Texto.h"
#include "platform/data/Chaves.h"
#include "platform/data/Query.h"
#include "registers/pessoas/CidadePessoa.h"

#include <QDate>
#include <QRegularExpression>

namespace qelt::registers {

// Conferir compares TIPO with these two texts exactly, accent included, to choose the CPF or CNPJ
// check. GravaRapida spells 'FÍSICA' inside its INSERT, so a change here has to be made there too.
const QString kFisica = QStringLiteral("FÍSICA");
const QString kJuridica = QStringLiteral("JURÍDICA");
// The position is the idx of MontaPesquisaPessoas: 0 is searched as a number, and 1, 2, 5 and 6
// may be searched inside the text. The names also complete index names such as IX_PESSOA_RAZAO, so
// reordering or renaming touches the search plan as well.
const char* const kColunasPessoas[9] = {"CODIGO",    "RAZAO", "FANTASIA",        "CNPJ", "IE", "ENDERECO",
                                        "MUNICIPIO", "UF",    "TIPO_RECEBIMENTO"};
// CODIGO>0 keeps the where clause valid with no filter at all and lets each condition start with "
// and ". SqlPesquisaPessoas finds "select * from PESSOA where" and the marker by exact text, so
// spacing and case matter.
const QString kSqlListaPessoas = QStringLiteral("select * from PESSOA where CODIGO>0 /*where*/  ");

namespace {

// The masks of a document left at zero. Many persons may carry them, so Conferir exempts them from
// the duplicate search and, for the matching TIPO, from validation.
const QString kCpfZero = QStringLiteral("000.000.000-00");
const QString kCnpjZero = QStringLiteral("00.000.000/0000-00");

// Columns a person cannot be stored without, in the table's order.
const char* const kObrigatoriasPessoa[] = {"EMPRESA",   "CODIGO", "TIPO", "FANTASIA", "CODMUN",
                                           "MUNICIPIO", "UF",     "CLI",  "FORN",     "FUN",
                                           "ADM",       "ATIVO",  "FAB",  "TRAN",     "DT_CADASTRO"};

QString TextoPessoa(const data::TDataSet& p, const char* coluna) {
    return p.FieldByName(QLatin1String(coluna)).AsString();
}

void PoePessoa(data::TDataSet& p, const char* coluna, const QVariant& valor) {
    p.FieldByName(QLatin1String(coluna)).SetValue(valor);
}

// The br validators answer with a message, empty when the document passes; this turns a message
// into the exception that stops the save.
void RecusaDocumento(const QString& erro) {
    if (!erro.isEmpty()) throw Exception(erro);
}

// Fields may be written only while the row is being inserted or edited; AplicaIE and the error
// path of AtualizaCEPs ask this first.
bool Alterando(const data::TDataSet& p) {
    return p.State() == data::TDataSetState::dsInsert || p.State() == data::TDataSetState::dsEdit;
}

// Longer than every searched column: such a text finds nothing, whatever follows it.
constexpr int kMaximoBusca = 500;

// A LIKE pattern that matches the typed text literally.
QString LiteralLike(const QString& texto) {
    QString r = texto;
    // The backslash goes first. Done last, it would double the ones just added: "50%" would become
    // "50\%" and then "50\\%", where the % is a wildcard again.
    r.replace('\\', QStringLiteral("\\\\"))
        .replace('%', QStringLiteral("\\%"))
        .replace('_', QStringLiteral("\\_"));
    return r;
}

} // namespace

// Builds the filter from the arguments alone, without the database. The typed text travels in
// Valor as a bound value; what is joined into the SQL comes from fixed tables and literals, so
// quotes in the text cannot break the statement.
TPesquisaPessoas MontaPesquisaPessoas(int idx, const QString& texto, bool porParte, int papel, int situacao,
                                      const QString& ordem) {
    // An index outside the list falls to the nearest column instead of reading past the array: -1
    // searches CODIGO, 12 searches TIPO_RECEBIMENTO.
    idx = std::clamp(idx, 0, 8);
    const QString coluna = QLatin1String(kColunasPessoas[idx]);
    TPesquisaPessoas r;
    const QString t = texto.trimmed();
    if (!t.isEmpty()) {
        if (idx == 0) {
            bool ok = false;
            const int codigo = texto.trimmed().toInt(&ok);
            r.Condicoes = QStringLiteral(" and CODIGO = :PESQUISA");
            // Text that is no int, "abc" or a number too large, becomes -1, which no row matches
            // because the list's base text asks CODIGO>0. The value stays an int, and
            // ParametrosPesquisaPessoas picks the binding by that type.
            r.Valor = ok ? codigo : -1;
        } else if (porParte && (idx == 1 || idx == 2 || idx == 5 || idx == 6)) {
            // the value typed as wide as the cast, not the column: a text longer than any
            // name finds no one instead of overflowing the column's size
            r.Condicoes =
                " and " + coluna + QStringLiteral(" like CAST(:PESQUISA AS VARCHAR(2000)) escape '\\'");
            // The cut comes before the escaping, so it never splits an escape pair, and the result
            // fits the cast: 500 characters doubled plus two % make 1002 of 2000. For example
            // "10%_a" is bound as "%10\%\_a%".
            r.Valor = "%" + LiteralLike(texto.left(kMaximoBusca)) + "%";
        } else {
            // a prefix: STARTING WITH keeps the column's index usable with a bound value
            r.Condicoes =
                " and " + coluna + QStringLiteral(" starting with CAST(:PESQUISA AS VARCHAR(2000))");
            r.Valor = texto.left(kMaximoBusca);
        }
    }
    static const char* const papeis[] = {" and CLI='S'", " and FUN='S'", " and FORN='S'", " and ADM='S'",
                                         " and PARC='S'"};
    // The order of papeis is the papel numbering, so 2 adds FORN='S'. 5 and any other value
    // outside 0 to 4 add no role filter.
    if (papel >= 0 && papel < 5) r.Condicoes += QLatin1String(papeis[papel]);
    if (situacao == 0) r.Condicoes += QStringLiteral(" and ATIVO='S'");
    if (situacao == 1) r.Condicoes += QStringLiteral(" and ATIVO='N'");
    // The order by is always the last piece, even with an empty search; the other overload relies
    // on that to split the text. Only "DESC" in capitals sorts down, with blanks around it
    // ignored; anything else sorts up.
    r.Condicoes += " order by " + coluna + (ordem.trimmed() == QLatin1String("DESC") ? " DESC" : " ASC");
    return r;
}

// Starts from the plain search and changes only how the rows are reached: through a join with the
// trigram table or through an index plan. The conditions and the bound value of the first overload
// stay in force.
TPesquisaPessoas MontaPesquisaPessoas(data::TConnection& banco, int idx, const QString& texto, bool porParte,
                                      int papel, int situacao, const QString& ordem) {
    TPesquisaPessoas r = MontaPesquisaPessoas(idx, texto, porParte, papel, situacao, ordem);
    idx = std::clamp(idx, 0, 8);
    const QString t = texto.trimmed();
    // Only searches inside the text of the four name and address columns need help; a code or
    // prefix search, or an empty text, goes back as the first overload built it.
    if (t.isEmpty() || !porParte || !(idx == 1 || idx == 2 || idx == 5 || idx == 6)) return r;
    const bool desc = ordem.trimmed() == QLatin1String("DESC");
    // The typed text is never part of Condicoes, so the last " order by " is the real sort clause
    // whatever the user wrote.
    const int ordemEm = r.Condicoes.lastIndexOf(QStringLiteral(" order by "));
    // Every text holding the typed one starts with it at one of its places: those rows give
    // all the people; the LIKE kept in the conditions decides.
    r.Busca = core::BuscaNoTexto(banco, QStringLiteral("PESSOA_TRIGRAMA"), idx,
                                 QStringLiteral("PESSOA.CODIGO"), t, false, !desc);
    // A filled Busca means the trigram table serves this text; the sort clause is then handed to
    // OrdemDaBusca, as the joined query may need another one.
    if (!r.Busca.Busca.isEmpty()) {
        r.Condicoes = r.Condicoes.left(ordemEm) + core::OrdemDaBusca(r.Busca, r.Condicoes.mid(ordemEm));
        return r;
    }
    // Firebird wants PLAN after the conditions and before ORDER BY, hence the insertion at that
    // point. RAZAO sorted down gives " PLAN (PESSOA ORDER IX_PESSOA_RAZAO_DESC) order by RAZAO
    // DESC". The plan names its index outright, so each of the four columns needs both an
    // ascending index and a _DESC one, or the statement fails to prepare.
    r.Condicoes.insert(ordemEm, QStringLiteral(" PLAN (PESSOA ORDER IX_PESSOA_") +
                                    QLatin1String(kColunasPessoas[idx]) +
                                    (desc ? QStringLiteral("_DESC)") : QStringLiteral(")")));
    return r;
}

// Works by text replacement: a model lacking the exact "select * from PESSOA where" gets no join,
// and one lacking the marker gets no conditions. With employees, active, by name and no text, the
// marker becomes " and FUN='S' and ATIVO='S' order by RAZAO ASC".
QString SqlPesquisaPessoas(const QString& modelo, const TPesquisaPessoas& p) {
    // PESSOA first: the list's rows are edited and stored in the table its text reads from
    QString sql = modelo;
    // With a join, "select *" would also bring the columns of the joined side, so the list is
    // narrowed to PESSOA.*.
    if (!p.Busca.Busca.isEmpty())
        sql.replace(QStringLiteral("select * from PESSOA where"), "select PESSOA.* from PESSOA JOIN " +
                                                                      p.Busca.Busca + " ON " +
                                                                      p.Busca.Ligacao + " where");
    return sql.replace(QStringLiteral("/*where*/"), p.Condicoes);
}

void ParametrosPesquisaPessoas(data::TQuery& q, const TPesquisaPessoas& p) {
    // An invalid Valor means that the text was empty and the conditions hold no :PESQUISA to bind.
    if (p.Valor.isValid()) {
        // CODIGO is compared with a number, the other columns with text; the type set while
        // building the search is what tells them apart here.
        if (p.Valor.metaType().id() == QMetaType::Int)
            q.ParamByName(QStringLiteral("PESQUISA")).SetAsInteger(p.Valor.toInt());
        else
            q.ParamByName(QStringLiteral("PESQUISA")).SetAsString(p.Valor.toString());
    }
    core::ParametrosDaBusca(q, p.Busca);
}

// Replaces the query's text and parameters, so whatever filter or position it had is gone. It
// lists the persons of one company only, while the list's own base text has no company filter.
void TServicoPessoa::AbrePessoasDaEmpresa(data::TQuery& p, int empresa) {
    p.Close();
    p.SetSQL(QStringLiteral("SELECT * FROM PESSOA WHERE (EMPRESA = :EMPRESA)"));
    p.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(empresa);
    p.Open();
}

// Expects a row already in insert or edit state and only fills it; nothing is posted. Name and
// document are left for the user, and REGIME_TRIBUTARIO and ISENTO get values that pass the checks
// of Conferir for empty fields.
void TServicoPessoa::PreencheNovaPessoa(data::TDataSet& p, const TEmpresaPessoa& empresa, int codigo) {
    PoePessoa(p, "CODIGO", codigo);
    for (const char* c : {"ATIVO", "CLI"})
        PoePessoa(p, c, QStringLiteral("S"));
    PoePessoa(p, "TIPO", kFisica);
    PoePessoa(p, "EMPRESA", empresa.Codigo);
    for (const char* c :
         {"FORN", "FAB", "FUN", "ADM", "CCF", "SPC", "TRAN", "FATURA", "CHEQUE", "TECNICO", "ATENDENTE"})
        PoePessoa(p, c, QStringLiteral("N"));
    PoePessoa(p, "IE", QString());
    PoePessoa(p, "LIMITE", 0);
    PoePessoa(p, "SALARIO", 0);
    PoePessoa(p, "ISENTO", QStringLiteral("2"));
    PoePessoa(p, "REGIME_TRIBUTARIO", QStringLiteral("SIMPLES"));
    PoePessoa(p, "UF", empresa.UF);
    PoePessoa(p, "CODMUN", empresa.IdCidade);
    PoePessoa(p, "MUNICIPIO", empresa.Cidade);
    PoePessoa(p, "DT_CADASTRO", empresa.Hoje);
}

void TServicoPessoa::PreencheNovaPessoa(data::TDataSet& p, const TEmpresaPessoa& empresa, int codigo,
                                        int papel) {
    PreencheNovaPessoa(p, empresa, codigo);
    static const char* const colunas[] = {"CLI", "FUN", "FORN", "ADM", "PARC"};
    // Role 0 already has CLI='S' from the defaults, so it leaves here with the values outside the
    // tabs.
    if (papel <= 0 || papel >= 5) return;
    PoePessoa(p, "CLI", QStringLiteral("N"));
    // Swaps the customer mark for the tab's role: papel 2 ends with CLI='N' and FORN='S'. The
    // array must keep the order of papeis in MontaPesquisaPessoas, or a person made in one tab
    // would show up in another.
    PoePessoa(p, colunas[papel], QStringLiteral("S"));
}

// Fills the row without posting it. It has its own list of values rather than calling
// PreencheNovaPessoa, so a default added there does not reach this person.
void TServicoPessoa::PreencheConsumidorFinal(data::TDataSet& p, const TEmpresaPessoa& empresa, int codigo) {
    PoePessoa(p, "CODIGO", codigo);
    for (const char* c : {"ATIVO", "CLI"})
        PoePessoa(p, c, QStringLiteral("S"));
    PoePessoa(p, "TIPO", kFisica);
    for (const char* c : {"RAZAO", "FANTASIA"})
        PoePessoa(p, c, QStringLiteral("CONSUMIDOR FINAL"));
    PoePessoa(p, "EMPRESA", empresa.Codigo);
    for (const char* c : {"ENDERECO", "BAIRRO", "NUMERO", "CEP"})
        PoePessoa(p, c, QString());
    // A single blank, which Conferir trims away: the document takes part in neither the duplicate
    // search nor the validation.
    for (const char* c : {"CNPJ", "IE"})
        PoePessoa(p, c, QStringLiteral(" "));
    for (const char* c : {"FORN", "FAB", "FUN", "ADM", "CCF", "SPC", "TRAN", "FATURA", "CHEQUE"})
        PoePessoa(p, c, QStringLiteral("N"));
    PoePessoa(p, "LIMITE", 0);
    PoePessoa(p, "SALARIO", 0);
    PoePessoa(p, "ISENTO", QStringLiteral("2"));
    PoePessoa(p, "UF", empresa.UF);
    PoePessoa(p, "CODMUN", empresa.IdCidade);
    PoePessoa(p, "MUNICIPIO", empresa.Cidade);
}

// codigo is left out of the search so that a person being edited does not match itself. The
// comparison is the database's plain equality, over all companies.
std::optional<QString> TServicoPessoa::OutraComNome(const QString& nome, int codigo) const {
    const QVariant r = data::ExecScalar(
        sessao_.Banco(),
        QStringLiteral("SELECT FIRST 1 RAZAO FROM PESSOA WHERE RAZAO = :NOME AND CODIGO <> :CODIGO"),
        {{QStringLiteral("NOME"), nome}, {QStringLiteral("CODIGO"), codigo}});
    if (!r.isValid()) return std::nullopt;
    return r.toString();
}

std::optional<QString> TServicoPessoa::OutraComDocumento(const QString& documento, int codigo) const {
    // Two steps: the code by digits, then the name of that code. A person found without a name
    // still gives a filled optional holding an empty text, so callers should test the optional and
    // not the string.
    const std::optional<int> outra = PessoaDoDocumento(documento, codigo);
    if (!outra) return std::nullopt;
    return data::ExecScalar(sessao_.Banco(), QStringLiteral("SELECT RAZAO FROM PESSOA WHERE CODIGO = :C"),
                            {{QStringLiteral("C"), *outra}})
        .toString();
}

// Strips dots, dashes, slashes and blanks in SQL, so '000.000.000-00' is compared as
// '00000000000'. The result needs :DOC bound to bare digits; a punctuated value would never match.
// coluna becomes part of the SQL text, so pass a column name, never typed data.
QString TServicoPessoa::CondicaoDocumento(const QString& coluna) {
    // the register writes the punctuation, imports and older rows may not: both are the same
    // person
    return QStringLiteral(
               "REPLACE(REPLACE(REPLACE(REPLACE(TRIM(%1), '.', ''), '-', ''), '/', ''), ' ', '') = :DOC")
        .arg(coluna);
}

std::optional<int> TServicoPessoa::PessoaDoDocumento(const QString& documento, int exceto) const {
    const QString digitos = br::SomenteDigitos(documento);
    // Without this, an empty :DOC would equal the stripped form of rows whose CNPJ is blank, and
    // an undocumented person would seem to be a duplicate.
    if (digitos.isEmpty()) return std::nullopt;
    const QVariant r = data::ExecScalar(
        sessao_.Banco(),
        QStringLiteral("SELECT FIRST 1 CODIGO FROM PESSOA WHERE %1 AND CODIGO <> :EXCETO ORDER BY CODIGO")
            .arg(CondicaoDocumento(QStringLiteral("CNPJ"))),
        {{QStringLiteral("DOC"), digitos}, {QStringLiteral("EXCETO"), exceto}});
    if (!r.isValid() || r.isNull()) return std::nullopt;
    return r.toInt();
}

// Runs the checks in a fixed order and stops at the first that fails, so the user sees one message
// at a time. Nothing is written to the row. There are three ways out: an exception, a result with
// Seguir false, or the default result that lets the save go on. confirma must hold a function,
// since a match calls it without testing it.
TConferenciaPessoa TServicoPessoa::Conferir(const data::TDataSet& p, const TEmpresaPessoa& empresa,
                                            const std::function<bool(const QString&)>& confirma) const {
    const int codigo = p.FieldByName(QStringLiteral("CODIGO")).AsInteger();
    const QString nome = TextoPessoa(p, "RAZAO");
    if (!nome.isEmpty() && OutraComNome(nome, codigo) &&
        !confirma(QStringLiteral("Já existe pessoa cadastrada com este NOME!\r\nDeseja Continuar?")))
        return {false, {}, {}};

    const QString documento = TextoPessoa(p, "CNPJ");
    // Persons made by GravaRapida share the zero CPF, so zero masks would otherwise report a
    // duplicate on almost every save.
    if (!documento.trimmed().isEmpty() && documento != kCpfZero && documento != kCnpjZero) {
        if (const std::optional<QString> outra = OutraComDocumento(documento, codigo)) {
            // "S" refuses outright and shows the other person's name; any other setting leaves the
            // decision to the user.
            if (empresa.BloquearCpf == QLatin1String("S"))
                throw Exception(QStringLiteral("Já existe pessoa cadastrada com este CPF/CNPJ!\r\n") +
                                *outra);
            if (!confirma(
                    QStringLiteral("Já existe pessoa cadastrada com este CPF/CNPJ!\r\nDeseja Continuar?")))
                return {false, {}, {}};
        }
    }

    const QString tipo = TextoPessoa(p, "TIPO");
    if (tipo.trimmed().isEmpty())
        return {false, QStringLiteral("TIPO"), QStringLiteral("Digite o Tipo de Pessoa!")};
    // A field with only blanks or punctuation counts as no document and is not validated; a
    // document is not mandatory here.
    const bool semDigitos = br::SomenteDigitos(documento).isEmpty();
    // The exempt mask depends on TIPO: a FÍSICA holding the zero CNPJ mask still goes to the CPF
    // check, and a JURÍDICA holding the zero CPF mask to the CNPJ check.
    if (tipo == kFisica && documento != kCpfZero && !semDigitos)
        RecusaDocumento(br::ValidarDocCPF(documento));
    if (tipo == kJuridica && documento != kCnpjZero && !semDigitos)
        RecusaDocumento(br::ValidarDocCNPJ(documento));
    const QString ie = TextoPessoa(p, "IE").trimmed();
    // The state registration is checked for companies only, against the row's UF, because its
    // format differs from state to state. Empty and "0" both stand for none.
    if (tipo == kJuridica && ie != QLatin1String("0") && !ie.isEmpty())
        RecusaDocumento(br::ValidarDocIE(ie, TextoPessoa(p, "UF")));

    if (nome.trimmed().isEmpty()) return {false, QStringLiteral("RAZAO"), QStringLiteral("Digite o NOME!")};
    // No column to focus here, yet Mensagem is filled. Only an empty Mensagem marks a user's no,
    // so callers must not judge by Coluna alone.
    if (TextoPessoa(p, "ISENTO").trimmed().isEmpty())
        return {false, QString(), QStringLiteral("Informe o Tipo de Contribuinte!")};
    if (TextoPessoa(p, "REGIME_TRIBUTARIO").trimmed().isEmpty())
        return {false, QStringLiteral("REGIME_TRIBUTARIO"),
                QStringLiteral("Informe o Regime Tributário da Pessoa!")};
    const int cidade = p.FieldByName(QStringLiteral("CODMUN")).AsInteger();
    if (cidade == 0) return {false, QStringLiteral("CODMUN"), QStringLiteral("Informe a cidade do cliente!")};
    // a city of another state (a wheel turned over the list) would go out on every note
    const QString uf = TextoPessoa(p, "UF").trimmed().toUpper();
    const QVariantMap c =
        data::ExecRow(sessao_.Banco(), QStringLiteral("SELECT DESCRICAO, UF FROM CIDADE WHERE CODIGO = :C"),
                      {{QStringLiteral("C"), cidade}});
    // Compares states only when both sides are known: a row without UF, or a city code not found
    // in CIDADE, passes this check.
    if (!uf.isEmpty() && !c.isEmpty() && c.value(QStringLiteral("UF")).toString().trimmed().toUpper() != uf)
        return {false, QStringLiteral("CODMUN"),
                QStringLiteral(
                    "A cidade %1 - %2 não pertence à UF %3!\r\nEscolha uma cidade de %3 ou corrija a UF.")
                    .arg(c.value(QStringLiteral("DESCRICAO")).toString().trimmed(),
                         c.value(QStringLiteral("UF")).toString().trimmed(), uf)};
    return {};
}

void TServicoPessoa::Gravar(data::TDataSet& p) const {
    // The right asked depends on the dataset's state, so this has to run before Post, which ends
    // the insert or edit.
    core::ExigeDireito(sessao_,
                       p.State() == data::TDataSetState::dsInsert ? QStringLiteral("Cadastro.Inclui")
                                                                  : QStringLiteral("Cadastro.Edita"),
                       QStringLiteral("MnContatos"));
    // Done before the transaction opens and before Post, so a missing value leaves the row in
    // editing with what was typed. The message names the first missing column in the order of
    // kObrigatoriasPessoa.
    for (const char* c : kObrigatoriasPessoa) {
        const data::TField& f = p.FieldByName(QLatin1String(c));
        if (f.IsNull() || f.AsString().isEmpty())
            throw Exception(QStringLiteral("O campo '%1' deve ser informado.").arg(QLatin1String(c)));
    }
    data::TTransactionGuard guarda(sessao_.Banco());
    p.Post();
    guarda.Commit();
}

// Writes into a row already in insert or edit state and does not post. The house number and the
// CEP itself are not touched.
void TServicoPessoa::AplicaEndereco(data::TDataSet& p, const TEnderecoPessoa& e) const {
    PoePessoa(p, "ENDERECO", MaiusculasAZ(e.TipoLogradouro + " " + e.Logradouro));
    PoePessoa(p, "BAIRRO", MaiusculasAZ(e.Bairro));
    PoePessoa(p, "COMPLEMENTO", MaiusculasAZ(e.Complemento));
    PoePessoa(p, "MUNICIPIO", MunicipioCorrespondente(sessao_.Banco(), e.Municipio));
    PoePessoa(p, "UF", MaiusculasAZ(e.UF));
    // Must stay last: the city code is looked up from the MUNICIPIO and UF just written to the
    // row, and an earlier call would use the old city.
    PoePessoa(p, "CODMUN", CodigoCidade(sessao_.Banco(), TextoPessoa(p, "MUNICIPIO"), TextoPessoa(p, "UF")));
}

void TServicoPessoa::AplicaCNPJ(data::TDataSet& p, const TDadosCNPJ& d) const {
    PoePessoa(p, "RAZAO", MaiusculasAZ(d.razao));
    // FANTASIA is among the columns Gravar requires, so a company without a trade name gets its
    // legal name instead of being refused at the save.
    PoePessoa(p, "FANTASIA", MaiusculasAZ(d.fantasia.trimmed().isEmpty() ? d.razao : d.fantasia));
    PoePessoa(p, "ENDERECO", MaiusculasAZ(d.logradouro));
    PoePessoa(p, "NUMERO", MaiusculasAZ(d.numero));
    PoePessoa(p, "BAIRRO", MaiusculasAZ(d.bairro));
    PoePessoa(p, "MUNICIPIO", MunicipioCorrespondente(sessao_.Banco(), d.municipio));
    PoePessoa(p, "UF", MaiusculasAZ(d.uf));
    // Keeps the postal code without its mask: "12.345-678" is stored as "12345678".
    QString cep = d.cep;
    for (const QChar c : {u' ', u'(', u')', u',', u'-', u'.', u'/'})
        cep.remove(c);
    PoePessoa(p, "CEP", cep);
    PoePessoa(p, "EMAIL1", MaiusculasAZ(d.email));
    // Reads MUNICIPIO and UF back from the row, so both have to be set before it.
    PoePessoa(p, "CODMUN", CodigoCidade(sessao_.Banco(), TextoPessoa(p, "MUNICIPIO"), TextoPessoa(p, "UF")));
}

void TServicoPessoa::AplicaIE(data::TDataSet& p, const TRespostaIE& r) {
    // The answer may come when the row is no longer being edited; it is then dropped without an
    // error.
    if (!Alterando(p)) return;
    // Only digits are kept, so a registry answer in words leaves IE empty. Any regime but NORMAL,
    // an empty one included, is stored as SIMPLES; " normal " still counts as NORMAL.
    PoePessoa(p, "IE", br::SomenteDigitos(r.IE));
    PoePessoa(p, "REGIME_TRIBUTARIO",
              r.Regime.trimmed().toUpper() == QLatin1String("NORMAL") ? QStringLiteral("NORMAL")
                                                                      : QStringLiteral("SIMPLES"));
}

// Goes through active persons of every company. alterados is a reference that is added to and
// never reset, so the caller sets it to zero and can still read it when an exception ends the run.
void TServicoPessoa::AtualizaCEPs(const TConsultaCEP& consulta,
                                  const std::function<void(const QString&)>& progresso,
                                  int& alterados) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("select * from PESSOA where ATIVO = 'S' and CODIGO <> 1 order by CODIGO"));
    q.Open();
    for (q.First(); !q.Eof(); q.Next()) {
        const QString cep = TextoPessoa(q, "CEP");
        if (cep == QLatin1String("49000000") || cep.trimmed().isEmpty()) continue;
        // The lookup runs before the transaction below is opened, so a slow answer does not hold
        // one open.
        const std::vector<TEnderecoPessoa> enderecos = consulta(cep);
        if (enderecos.empty()) continue; // nothing known of that code: the person stays as it is
        const TEnderecoPessoa& e = enderecos.front();
        // One guard per person, inside the loop: this is what makes each commit stand alone, so a
        // later failure does not undo earlier persons.
        data::TTransactionGuard guarda(sessao_.Banco());
        q.Edit();
        try {
            // A postal code covering a whole town may bring no street; the address on file is then
            // kept, while district, complement, city and state are still overwritten.
            if (!e.Logradouro.trimmed().isEmpty())
                PoePessoa(q, "ENDERECO", MaiusculasAZ(e.TipoLogradouro + " " + e.Logradouro));
            PoePessoa(q, "BAIRRO", MaiusculasAZ(e.Bairro));
            PoePessoa(q, "COMPLEMENTO", MaiusculasAZ(e.Complemento));
            PoePessoa(q, "MUNICIPIO", MaiusculasAZ(e.Municipio));
            PoePessoa(q, "UF", MaiusculasAZ(e.UF));
            PoePessoa(q, "CODMUN",
                      CodigoCidade(sessao_.Banco(), TextoPessoa(q, "MUNICIPIO"), TextoPessoa(q, "UF")));
            PoePessoa(q, "ATUALIZOU_CEP", QStringLiteral("S"));
            q.Post();
        } catch (...) {
            // Puts the dataset back to browsing when the failure left the row in editing; the
            // state test avoids a Cancel with nothing to cancel.
            if (Alterando(q)) q.Cancel();
            throw;
        }
        guarda.Commit();
        // Counted after the commit, so the number never includes a person whose change was not
        // stored.
        ++alterados;
        if (progresso) progresso(TextoPessoa(q, "RAZAO") + " - OK!");
    }
}

// The columns are read by position, so the SELECT list, the Fields indexes and the member order of
// TContatoPessoa must change together. CODIGO breaks ties between entries of the same moment, and
// a null DATA_RETORNO comes out as an invalid QDate.
std::vector<TContatoPessoa> TServicoPessoa::Contatos(int pessoa) const {
    data::TQuery q(&sessao_.Banco());
    q.SetSQL(QStringLiteral("SELECT CODIGO, DATA_HORA, DATA_RETORNO, TITULO, MOTIVO, FK_USUARIO, FK_EMPRESA "
                            "FROM PESSOA_CONTATO WHERE FK_PESSOA = :P ORDER BY DATA_HORA DESC, CODIGO DESC"));
    q.ParamByName(QStringLiteral("P")).SetAsInteger(pessoa);
    q.Open();
    std::vector<TContatoPessoa> r;
    for (q.First(); !q.Eof(); q.Next())
        r.push_back({q.Fields(0).AsInteger(), q.Fields(1).Value().toDateTime(), q.Fields(2).Value().toDate(),
                     q.Fields(3).AsString(), q.Fields(4).AsString(), q.Fields(5).AsInteger(),
                     q.Fields(6).AsInteger()});
    return r;
}

int TServicoPessoa::RegistraContato(int pessoa, const QDate& retorno, const QString& titulo,
                                    const QString& motivo) const {
    if (titulo.trimmed().isEmpty()) throw Exception(QStringLiteral("Informe o título do contato!"));
    data::TTransactionGuard guarda(sessao_.Banco());
    // The values that stay the same over the retries; only "C" is replaced on each pass. An
    // invalid retorno is stored as null, meaning no return date, and the title is cut to 200
    // characters instead of failing.
    QVariantMap valores{{"P", pessoa},
                        {"DH", sessao_.AgoraLocal()},
                        {"R", retorno.isValid() ? QVariant(retorno) : QVariant()},
                        {"T", titulo.left(200)},
                        {"M", motivo},
                        {"U", sessao_.Usuario},
                        {"E", sessao_.Empresa}};
    // tentativa runs from 0 to 5, so at most six inserts are tried. The way out is the return
    // after the commit or a rethrow: any error that is not a key violation leaves at once.
    for (int tentativa = 0;; ++tentativa) {
        const int codigo =
            data::ExecScalar(sessao_.Banco(), "SELECT GEN_ID(GEN_PESSOA_CONTATO_ID, 1) FROM RDB$DATABASE")
                .toInt();
        valores.insert("C", codigo);
        try {
            data::ExecStatement(
                sessao_.Banco(),
                "INSERT INTO PESSOA_CONTATO (CODIGO, FK_PESSOA, DATA_HORA, DATA_RETORNO, TITULO, "
                "MOTIVO, FK_USUARIO, FK_EMPRESA) VALUES (:C, :P, :DH, :R, :T, :M, :U, :E)",
                valores);
            guarda.Commit();
            return codigo;
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 5) throw;
            // entries written before the generator: move it past them
            data::ExecScalar(
                sessao_.Banco(),
                "SELECT GEN_ID(GEN_PESSOA_CONTATO_ID, (SELECT MAX(CODIGO) FROM PESSOA_CONTATO) - "
                "GEN_ID(GEN_PESSOA_CONTATO_ID, 0)) FROM RDB$DATABASE");
        }
    }
}

// The sum is made inside the UPDATE, not read and written back, so two terminals moving the same
// credit do not overwrite each other. A null CREDITO counts as 0 and no floor applies: null with
// -15 gives -15.
bool TServicoPessoa::MovimentaCredito(int cliente, double valor) const {
    data::TTransactionGuard guarda(sessao_.Banco());
    const int linhas = data::ExecStatement(
        sessao_.Banco(), "UPDATE PESSOA SET CREDITO = COALESCE(CREDITO, 0) + :V WHERE CODIGO = :C",
        {{"V", valor}, {"C", cliente}});
    guarda.Commit();
    return linhas > 0;
}

// The test for an empty state is in the UPDATE itself, so a UF stored meanwhile by someone else is
// not overwritten. A blank uf returns before any transaction is opened.
void TServicoPessoa::CompletaUF(int pessoa, const QString& uf) const {
    if (uf.trimmed().isEmpty()) return;
    data::TTransactionGuard guarda(sessao_.Banco());
    data::ExecStatement(sessao_.Banco(),
                        "UPDATE PESSOA SET UF = :U WHERE CODIGO = :C AND COALESCE(TRIM(UF), '') = ''",
                        {{"U", uf.trimmed()}, {"C", pessoa}});
    guarda.Commit();
}

// colunas must bring all eleven columns named in the header, for the insert and for the update,
// since both statements bind each of them. For a new person the returned code may differ from the
// one passed in, so callers should go on with the result.
int TServicoPessoa::GravaRapida(bool novo, int codigo, QVariantMap colunas) const {
    data::TTransactionGuard guarda(sessao_.Banco());
    if (novo) {
        colunas.insert("EMPRESA", sessao_.Empresa);
        colunas.insert("DT", sessao_.Hoje());
        // the code shown at the opening, unless a row keyed by hand took it meanwhile
        for (int tentativa = 0;; ++tentativa) {
            // A positive codigo is tried first; zero or less asks for the next key. If 120 was
            // shown but is taken, the catch sets codigo to 0 and the next pass inserts under a
            // fresh key.
            if (codigo <= 0) codigo = data::ProximaChave(sessao_.Banco(), "GEN_PESSOA_ID", "PESSOA");
            colunas.insert("CODIGO", codigo);
            try {
                data::ExecStatement(
                    sessao_.Banco(),
                    "INSERT INTO PESSOA (CODIGO, EMPRESA, TIPO, CNPJ, IE, ATIVO, CLI, FORN, FAB, FUN, ADM, "
                    "CCF, SPC, TRAN, FATURA, CHEQUE, LIMITE, SALARIO, ISENTO, DT_CADASTRO, RAZAO, "
                    "FANTASIA, CEP, NUMERO, BAIRRO, COMPLEMENTO, MUNICIPIO, UF, CODMUN, CELULAR1, "
                    "ENDERECO) VALUES (:CODIGO, :EMPRESA, 'FÍSICA', '000.000.000-00', '', 'S', 'S', "
                    "'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 'N', 0, 0, '2', :DT, :RAZAO, :FANTASIA, "
                    ":CEP, :NUMERO, :BAIRRO, :COMPLEMENTO, :MUNICIPIO, :UF, :CODMUN, :CELULAR1, "
                    ":ENDERECO)",
                    colunas);
                break;
            } catch (const data::EDatabaseError& e) {
                // Only a used key is worth another try, and after the sixth failure the error goes
                // to the caller.
                if (!e.IsKeyViolation() || tentativa >= 5) throw;
                codigo = 0;
            }
        }
    } else {
        colunas.insert("CODIGO", codigo);
        data::ExecStatement(
            sessao_.Banco(),
            "UPDATE PESSOA SET RAZAO = :RAZAO, FANTASIA = :FANTASIA, CEP = :CEP, NUMERO = "
            ":NUMERO, BAIRRO = :BAIRRO, COMPLEMENTO = :COMPLEMENTO, MUNICIPIO = :MUNICIPIO, UF "
            "= :UF, CODMUN = :CODMUN, CELULAR1 = :CELULAR1, ENDERECO = :ENDERECO WHERE CODIGO "
            "= :CODIGO",
            colunas);
    }
    guarda.Commit();
    return codigo;
}

// The role marks are set over whatever colunas brought, so the method called decides the role. The
// map is passed by value and the caller's copy stays as it was.
int TServicoPessoa::InsereFornecedor(QVariantMap colunas) const {
    colunas.insert("FORN", "S");
    colunas.insert("CLI", "N");
    return insereDaNota(colunas);
}

int TServicoPessoa::InsereClienteNota(QVariantMap colunas) const {
    colunas.insert("CLI", "S");
    colunas.insert("FORN", "N");
    return insereDaNota(colunas);
}

// Builds the INSERT from the keys of the map, so callers may bring any set of PESSOA columns.
// Defaults fill only absent keys; a key present with a null value keeps its null.
int TServicoPessoa::insereDaNota(QVariantMap colunas) const {
    // The keys become column and parameter names in the SQL text, where they cannot be bound, so
    // only plain uppercase identifiers are let through.
    static const QRegularExpression identificador(QStringLiteral("^[A-Z][A-Z0-9_]*$"));
    const std::pair<const char*, QVariant> padroes[] = {{"ATIVO", "S"},
                                                        {"LIMITE", 0},
                                                        {"FATURA", "N"},
                                                        {"CHEQUE", "N"},
                                                        {"CCF", "N"},
                                                        {"SPC", "N"},
                                                        {"ADM", "N"},
                                                        {"TRAN", "N"},
                                                        {"FAB", "N"},
                                                        {"FUN", "N"},
                                                        {"DT_CADASTRO", sessao_.Hoje()}};
    for (const auto& [c, v] : padroes)
        if (!colunas.contains(QLatin1String(c))) colunas.insert(QLatin1String(c), v);
    // Set without looking at the map: the person belongs to the session's company even if the
    // caller sent another one.
    colunas.insert("EMPRESA", sessao_.Empresa);
    // the standing every note reads back from the register: a contributor when its note gave an IE
    colunas.insert("ISENTO", br::CodigoContribuinte(colunas.value("IE").toString()));
    data::TTransactionGuard guarda(sessao_.Banco());
    for (int tentativa = 0;; ++tentativa) {
        // A new key on every pass replaces the one that collided.
        colunas.insert("CODIGO", data::ProximaChave(sessao_.Banco(), "GEN_PESSOA_ID", "PESSOA"));
        // Declared inside the loop so that a retry starts from empty lists. Both are filled in the
        // same walk over the map, which keeps names and markers paired: RAZAO and UF give "RAZAO,
        // UF" and ":RAZAO, :UF".
        QStringList nomes, marcas;
        for (auto it = colunas.cbegin(); it != colunas.cend(); ++it) {
            if (!identificador.match(it.key()).hasMatch()) throw Exception("Coluna inválida: " + it.key());
            nomes << it.key();
            marcas << ':' + it.key();
        }
        try {
            data::ExecStatement(sessao_.Banco(),
                                QStringLiteral("INSERT INTO PESSOA (%1) VALUES (%2)")
                                    .arg(nomes.join(", "), marcas.join(", ")),
                                colunas);
            guarda.Commit();
            return colunas.value("CODIGO").toInt();
        } catch (const data::EDatabaseError& e) {
            if (!e.IsKeyViolation() || tentativa >= 5) throw; // another terminal took the code meanwhile
        }
    }
}

} // namespace qelt::registers
