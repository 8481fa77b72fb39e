/*
 * Stages supplier NF-e files for the signed-in user, lets the staged items be edited, and carries
 * their tax settings over to the linked products. Importa writes headers and items, Cabecalhos and
 * Itens read them back, and GravaItem stores an edited item. AtualizaCadastros then reloads the
 * items from the database, so an edit counts there once it has been posted. The writing methods
 * open their own transaction guard and commit as their last database step. Session and XML service
 * are shared by the methods, while the edited item belongs to the caller.
 */
#include "reports/AuditorFiscal.h"
#include "platform/os/GravacaoArquivo.h"

#include "fiscal/nfe/NotasFiscais.h"
#include "fiscal/nfe/VizeNFe.h"
#include "platform/Exception.h"
#include "platform/data/Query.h"
#include "purchases/AuditoriaXml.h"
#include "purchases/Tabelas.h"
#include "purchases/VinculoXml.h"
#include "registers/produtos/ProdutoFornecedor.h"

#include <QDir>
#include <QFileInfo>

namespace qelt::reports {

namespace {

const QString kSemPermissao =
    QStringLiteral("Usuário não tem permissão para alterar os dados cadastrais do produto!");

// Only the ten three-character codes count: "60" or " 060" is no substitution.
bool cstSubstituicao(const QString& cst) {
    return cst == cst.trimmed() && purchases::SituacaoSubstituicao(cst);
}
// The same strictness for the CFOP: a value with surrounding spaces does not count as
// substitution.
bool cfopSubstituicao(const QString& cfop) {
    return cfop == cfop.trimmed() && purchases::CfopSubstituicao(cfop);
}

// Builds the columns common to every classification. The internal and external CSOSN and CST are
// equal, and CFOP is text while CFOP_EXTERNO is a number, which decides how mesmoValor compares
// them.
QVariantMap classe(const char* situacao, const char* csosn, const char* cst, const char* cfop,
                   int cfopExterno, double aliq, double aliqExterno) {
    return {{"SITUACAO_TRIBUTARIA", situacao},
            {"CSOSN", csosn},
            {"CSTICMS", cst},
            {"CSTE", "49"},
            {"CSTS", "99"},
            {"CFOP", cfop},
            {"ALIQ_ICM", aliq},
            {"ALIQ_ICMS_EXTERNO", aliqExterno},
            {"CFOP_EXTERNO", cfopExterno},
            {"CSOSN_EXTERNO", csosn},
            {"CST_EXTERNO", cst}};
}

// Decides whether a column counts as changed. Null and empty text are equal, but empty against 0
// is a change.
bool mesmoValor(const QVariant& antes, const QVariant& depois) {
    if (antes.toString().isEmpty() || depois.toString().isEmpty())
        return antes.toString().isEmpty() == depois.toString().isEmpty();
    bool a = false, b = false;
    const double na = antes.toDouble(&a), nd = depois.toDouble(&b);
    // Numbers are compared with a tolerance, so 18 and 18.00001 are equal. A new value that is
    // text skips this, since "060" and "60" are different codes although both convert to 60.
    if (a && b && depois.typeId() != QMetaType::QString) return qAbs(na - nd) < 0.00005;
    return antes.toString().trimmed() == depois.toString().trimmed();
}

} // namespace

// Members are initialized in the order the class declares them, so sessao_ takes its copy before
// xml_ receives the moved session. Declaring xml_ first would leave sessao_ a moved-from value.
TServicoAuditor::TServicoAuditor(core::TSessao sessao, QString pastaPrograma)
    : sessao_(sessao), pasta_(std::move(pastaPrograma)), xml_(std::move(sessao)) {}

QString TServicoAuditor::PastaCopias() const {
    return QDir(pasta_).filePath(QStringLiteral("Xml_Compra"));
}

// The left join keeps headers whose supplier has no PESSOA row; their VIRTUAL_ columns are null.
std::vector<TRegistro> TServicoAuditor::Cabecalhos() const {
    return purchases::LeLinhas(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT M.*, P.RAZAO AS VIRTUAL_FORNECEDOR, P.CNPJ AS VIRTUAL_CNPJ, P.UF AS VITUAL_UF FROM "
            "XML_MASTER M LEFT JOIN PESSOA P ON P.CODIGO = M.ID_FORNECEDOR WHERE M.EMPRESA = :ID AND "
            "M.FK_USUARIO = :USU ORDER BY M.CODIGO DESC"),
        {{"ID", sessao_.Empresa}, {"USU", sessao_.Usuario}});
}

std::vector<TRegistro> TServicoAuditor::Itens(const QList<int>& cabecalhos) const {
    // An empty list would produce IN (), which is not valid SQL.
    if (cabecalhos.isEmpty()) return {};
    QStringList marcas;
    QVariantMap p{{"EMP", sessao_.Empresa}};
    for (int i = 0; i < cabecalhos.size(); ++i) {
        // One named parameter per header: for the keys 12 and 15 the list becomes :M0, :M1 with M0
        // = 12 and M1 = 15.
        marcas << QStringLiteral(":M%1").arg(i);
        p.insert(QStringLiteral("M%1").arg(i), cabecalhos[i]);
    }
    return purchases::LeLinhas(
        sessao_.Banco(),
        QStringLiteral(
            "SELECT D.*, P.DESCRICAO AS VIRTUAL_DESCRICAO, P.CODBARRA AS VIRTUAL_BARRA, P.PR_VENDA AS "
            "VIRTUAL_PR_VENDA, P.PR_CUSTO AS VIRTUAL_PR_CUSTO, P.MARGEM AS VIRTUAL_MARGEM, P.UNIDADE AS "
            "VIRTUAL_UNIDADE FROM XML_DETAIL D LEFT JOIN PRODUTO P ON P.CODIGO = D.ID_PRODUTO_LOC WHERE "
            "D.FK_XML_MASTER IN (%1) AND D.FKEMPRESA = :EMP ORDER BY D.CODIGO")
            .arg(marcas.join(QStringLiteral(", "))),
        p);
}

TImportacaoAuditor TServicoAuditor::Importa(const QStringList& arquivos) {
    TImportacaoAuditor r;
    for (const QString& arquivo : arquivos) {
        const QString nome = QFileInfo(arquivo).fileName();
        fiscal::nfe::TVizeNFe componente;
        auto& notas = componente.NotasFiscais();
        try {
            // The empty exception leads into the handler below, so a failed load, a file without
            // notes and an error thrown by the parser all give the same refusal.
            if (!notas.LoadFromFile(arquivo) || notas.Count() == 0) throw Exception({});
        } catch (const std::exception&) {
            r.Recusados << QStringLiteral("O arquivo %1 não é uma NF-e!").arg(nome);
            continue;
        }
        try {
            // One guard per file: if the third note of a file fails, the two staged before it are
            // not committed, and the loop goes on with the next file.
            data::TTransactionGuard guarda(sessao_.Banco());
            purchases::TStagingAuditor staging(xml_);
            QList<int> novos;
            for (int i = 0; i < notas.Count(); ++i) {
                const QString chave = notas[i].NumID();
                // An NF-e access key has 44 characters. The check comes before the key is used to
                // stage the note or name the copy.
                if (chave.size() != 44)
                    throw Exception(QStringLiteral("O arquivo %1 não é uma NF-e!").arg(nome));
                novos << staging.InsereNota(notas[i]);
                // named by the key's digits only, whatever the file called itself
                os::GravarArquivo(QDir(PastaCopias()).filePath(chave + QStringLiteral("-nfe.xml")),
                                  notas[i].XMLOriginal().toUtf8(), os::TGravacaoArquivo::CriaPasta);
            }
            guarda.Commit();
            // Added after the commit, so the result lists no header of a file that was refused.
            r.Cabecalhos << novos;
        } catch (const Exception& e) {
            r.Recusados << e.Message();
        }
    }
    return r;
}

void TServicoAuditor::Descarta() {
    data::TTransactionGuard guarda(sessao_.Banco());
    purchases::TStagingAuditor(xml_).DescartaNotas();
    guarda.Commit();
}

void TServicoAuditor::AlteraProduto(TRegistro& item, int produto) const {
    if (produto > 0) {
        xml_.AlteraProduto(item, produto);
        return;
    }
    // Zero or a negative code unlinks the item: the link becomes null, the former prices go to 0,
    // and the margin returns to the configured default, or to 0 when that is not positive.
    item.Set("ID_PRODUTO_LOC", QVariant());
    item.Set("PR_ANTERIOR", 0.0);
    item.Set("PR_VENDA_ANTERIOR", 0.0);
    AlteraMargem(item, xml_.Config().LucroPadrao > 0 ? xml_.Config().LucroPadrao : 0.0);
}

void TServicoAuditor::AlteraMargem(TRegistro& item, double margem) {
    purchases::TServicoXml::AlteraMargem(item, margem);
}

void TServicoAuditor::AlteraQtdTotal(TRegistro& item, double qtdTotal) {
    purchases::TServicoXml::AlteraQtdTotal(item, qtdTotal);
}

// A null supplier comes back as 0, since QVariant converts null to 0.
int TServicoAuditor::fornecedorDoItem(const TRegistro& item) const {
    return data::ExecScalar(sessao_.Banco(),
                            QStringLiteral("SELECT ID_FORNECEDOR FROM XML_MASTER WHERE CODIGO = :M"),
                            {{"M", item.I("FK_XML_MASTER")}})
        .toInt();
}

void TServicoAuditor::GravaItem(TRegistro& item) {
    // Itens filters by FKEMPRESA, so an item saved without it would drop out of the list. A
    // company already present is kept.
    if (!item.Tem(QStringLiteral("FKEMPRESA"))) item.Set("FKEMPRESA", sessao_.Empresa);
    data::TTransactionGuard guarda(sessao_.Banco());
    purchases::TStagingAuditor(xml_).GravaItem(item, fornecedorDoItem(item));
    guarda.Commit();
}

QVariantMap TServicoAuditor::Classificacao(const TRegistro& item, double aliqIcms, double aliqIcmsExterno) {
    // Either code is enough for the substitution class. With just one matching and REDBC 10, the
    // result is F, 500, 060, 5405 and 6404 with both rates 0, plus REDUCAO_BASE 10. With neither
    // matching, the same reduction gives T, 102, 020, 5102 and 6102 with the rates passed in.
    const bool cst = cstSubstituicao(item.S("CST_E")), cfop = cfopSubstituicao(item.S("CFOP_E"));
    const bool ambos = cst && cfop, algum = cst || cfop;
    const double reducao = item.N("REDBC");
    // the substitution step overwrites the others, but keeps the reduction they set
    QVariantMap p = algum         ? classe("F", "500", "060", "5405", 6404, 0, 0)
                    : reducao > 0 ? classe("T", "102", "020", "5102", 6102, aliqIcms, aliqIcmsExterno)
                                  : classe("T", "102", "000", "5102", 6102, aliqIcms, aliqIcmsExterno);
    // When both codes match, the key is left out, which is different from setting it to 0:
    // AtualizaCadastros compares just the keys present.
    if (reducao > 0 && !ambos) p.insert(QStringLiteral("REDUCAO_BASE"), reducao);
    // an item staged without NCM (this screen's own import) does not blank the product's
    if (!item.S("NCM").trimmed().isEmpty()) p.insert(QStringLiteral("NCM"), item.S("NCM"));
    if (item.S("CEST").size() == 7) p.insert(QStringLiteral("CEST"), item.S("CEST"));
    return p;
}

std::vector<TAlteracaoCadastro> TServicoAuditor::AtualizaCadastros(const QList<int>& cabecalhos,
                                                                   bool liberaProduto) {
    if (!liberaProduto) throw Exception(kSemPermissao);
    std::vector<TAlteracaoCadastro> alteracoes;
    data::TTransactionGuard guarda(sessao_.Banco());
    for (const TRegistro& item : Itens(cabecalhos)) {
        const int codigo = item.I("ID_PRODUTO_LOC");
        if (codigo <= 0) continue;
        // Read again for each item, inside the transaction. When two items link to the same
        // product, the second is compared with what the first has written, and both steps are
        // reported.
        const auto antes = purchases::LeLinha(
            sessao_.Banco(), QStringLiteral("SELECT * FROM PRODUTO WHERE CODIGO = :C"), {{"C", codigo}});
        // Ends the whole update before the commit, so the products handled earlier in the loop are
        // not changed either.
        if (!antes) throw Exception(QStringLiteral("Produto %1 não encontrado!").arg(codigo));
        const QVariantMap novo = Classificacao(item, xml_.Config().AliqIcms, xml_.Config().AliqIcmsExterno);
        for (auto it = novo.cbegin(); it != novo.cend(); ++it)
            if (!mesmoValor(antes->V(it.key()), it.value()))
                alteracoes.push_back(
                    {codigo, antes->S("DESCRICAO"), it.key(), antes->S(it.key()), it.value().toString()});
        // Receives the full classification, including columns found equal; the comparison above
        // serves the report of changes.
        registers::AtualizaTributacaoProduto(sessao_, codigo, novo);
    }
    guarda.Commit();
    return alteracoes;
}

} // namespace qelt::reports
