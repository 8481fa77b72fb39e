/*
 * Lists, records and undoes manual stock corrections kept in ACERTA_ESTOQUE, where the mode picks
 * the quantity column and the stock to move: 2 is the fiscal one, any other value the physical
 * one. The small product queries serve the entry of a correction; Grava checks it against the
 * stock read inside its own transaction and leaves the posting to registers::TServicoEstoque.
 * Exclui goes the way back through the same service. Rows written by a note or a sale's cancelling
 * are left out of the list and refused by Exclui, so the prefixes in the SQL and in
 * DeOutroDocumento must stay the same.
 */
#include "purchases/estoque/ServicoAcerta.h"

#include "core/BuscaPorParte.h"
#include "core/DireitosServicos.h"
#include "platform/data/Query.h"
#include "purchases/Tabelas.h"
#include "registers/produtos/ServicoEstoque.h"

#include <cmath>

namespace qelt::purchases {

namespace {

// PreparaLista fills %1 with the mode's quantity column, and A.%1 > 0 keeps out the rows that
// moved only the other stock. COALESCE matters: on a NULL TRANSACAO the NOT STARTING WITH test
// would be unknown and the row would vanish from the list. The LEFT JOIN keeps adjustments whose
// product no longer exists.
const char* const kSqlLista =
    "SELECT A.CODIGO, A.FKPRODUTO, A.E_S, A.QTD_F, A.QTD_A, A.DATA, P.DESCRICAO AS VIRTUAL_PRODUTO, "
    "P.QTD_ATUAL AS VIRTUAL_QTD, P.QTD_FISCAL AS VIRTUAL_QTD_FISCAL FROM ACERTA_ESTOQUE A LEFT JOIN PRODUTO "
    "P "
    "ON P.CODIGO = A.FKPRODUTO /*juncao*/WHERE A.DATA BETWEEN :INICIO AND :FIM AND A.%1 > 0 AND "
    "COALESCE(A.TRANSACAO, '') NOT STARTING WITH 'NF-E ' AND "
    "COALESCE(A.TRANSACAO, '') NOT STARTING WITH 'CANCELAMENTO VENDA ' /*where*/";

// Rows a note or a sale's cancelling wrote belong to that document: they are no adjustment to
// list or delete here.
bool DeOutroDocumento(const QString& transacao) {
    // The space closing each prefix is part of the test: "NF-E 12" matches, "NF-E12" does not. An
    // empty TRANSACAO matches neither and counts as a manual adjustment.
    return transacao.startsWith(QLatin1String("NF-E ")) ||
           transacao.startsWith(QLatin1String("CANCELAMENTO VENDA "));
}

// The result is one of two fixed names, so it can be put into the SQL text, where a column name
// cannot be a bound value.
QString ColunaModo(int modo) {
    return modo == 2 ? QStringLiteral("QTD_F") : QStringLiteral("QTD_A");
}

} // namespace

// Coluna decides both what the search text is compared with and the order of the rows. The typed
// text reaches the SQL only as the bound :TEXTO; what is joined into the statement are fixed
// fragments.
void TServicoAcerta::PreparaLista(data::TQuery& q, const TFiltroAcerta& f) const {
    const QString qtd = QStringLiteral("A.") + ColunaModo(f.Modo);
    const QString ordens[] = {QStringLiteral("A.DATA"), QStringLiteral("A.FKPRODUTO"),
                              QStringLiteral("P.DESCRICAO"), qtd};
    // A column outside 0 to 3 falls back to the date, which keeps the index into ordens within its
    // four entries.
    const int coluna = f.Coluna >= 0 && f.Coluna <= 3 ? f.Coluna : 0;
    QString where;
    QVariantMap p{{"INICIO", f.Inicio}, {"FIM", f.Fim}};
    const QString texto = f.Texto.trimmed().left(TamanhoPesquisa);
    core::TBuscaPorParte busca;
    // With the date column the text is ignored, since INICIO and FIM already filter by date.
    if (!texto.isEmpty() && coluna != 0) {
        // Only the two numeric searches can clear this flag; a description search leaves it true
        // and never reaches the error below.
        bool ok = true;
        if (coluna == 1) {
            p["TEXTO"] = texto.toInt(&ok);
            where = QStringLiteral(" AND A.FKPRODUTO = :TEXTO");
        } else if (coluna == 2) {
            const bool parte = LeConfigCompra(sessao_.Banco(), sessao_.Empresa).PesquisaPorParte;
            p["TEXTO"] = (parte ? QStringLiteral("%") : QString()) + texto + QStringLiteral("%");
            where = QStringLiteral(" AND P.DESCRICAO LIKE :TEXTO");
            // inside the description: the adjustments of the products of its rarest group
            if (parte)
                busca = core::PreparaBuscaPorParte(sessao_.Banco(), QStringLiteral("PRODUTO_TRIGRAMA"), {1},
                                                   texto, core::TComparaBusca::PadraoLike);
        } else {
            // A quantity is searched as a minimum: "5" lists the rows of 5 and above.
            p["TEXTO"] = LeNumero(texto, &ok);
            where = QStringLiteral(" AND ") + qtd + QStringLiteral(" >= :TEXTO");
        }
        if (!ok)
            throw ECompra(QStringLiteral("'") + texto + QStringLiteral("' não é um valor numérico válido"));
    }
    where += QStringLiteral(" ORDER BY ") + ordens[coluna] +
             (f.Descendente ? QStringLiteral(" DESC") : QStringLiteral(" ASC"));
    q.Close();
    q.SetConnection(sessao_.Conexao);
    // The statement has to be set before its markers can be replaced, and the column name goes in
    // first, while the text still holds just the one placeholder.
    q.SetSQL(QString::fromLatin1(kSqlLista).arg(ColunaModo(f.Modo)));
    q.ReplaceMarker(QStringLiteral("/*juncao*/"), busca.Juncao(QStringLiteral("A.FKPRODUTO")));
    q.ReplaceMarker(QStringLiteral("/*where*/"), where);
    // The search by part adds its own values to p, so this comes before p is bound to the query.
    busca.Vincula(p);
    VinculaValores(q, p);
}

QString TServicoAcerta::Parametro(const TFiltroAcerta& f) {
    QString s = QStringLiteral("PERÍODO DE ") + f.Inicio.toString(QStringLiteral("dd/MM/yyyy")) +
                QStringLiteral(" ATÉ ") + f.Fim.toString(QStringLiteral("dd/MM/yyyy"));
    // The text is tested trimmed but printed as typed, so one made of blanks adds no filter to the
    // line.
    if (!f.Texto.trimmed().isEmpty()) s += QStringLiteral(" | FILTRO:") + f.Texto;
    return s;
}

TRegistro TServicoAcerta::Produto(int codigo) const {
    return LeLinha(sessao_.Banco(),
                   "SELECT CODIGO, DESCRICAO, QTD_ATUAL, QTD_FISCAL, GRADE FROM PRODUTO WHERE CODIGO = :C",
                   {{"C", codigo}})
        .value_or(TRegistro());
}

std::vector<TRegistro> TServicoAcerta::Produtos() const {
    return LeLinhas(sessao_.Banco(), "SELECT CODIGO, DESCRICAO FROM PRODUTO ORDER BY DESCRICAO, CODIGO");
}

int TServicoAcerta::PorReferencia(const QString& referencia) const {
    // Blank text is turned away here, or it could pick up a product stored with an empty
    // reference.
    if (referencia.trimmed().isEmpty()) return 0;
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 CODIGO FROM PRODUTO WHERE REFERENCIA = :R ORDER BY CODIGO",
                            {{"R", referencia.left(TamanhoPesquisa)}})
        .toInt();
}

int TServicoAcerta::PorCodigoBarras(const QString& codigo) const {
    // STARTING WITH an empty text is true for every bar code that is not NULL, so without this
    // test an empty code would return the first product by description.
    if (codigo.isEmpty()) return 0;
    return data::ExecScalar(sessao_.Banco(),
                            "SELECT FIRST 1 CODIGO FROM PRODUTO WHERE CODBARRA STARTING WITH :B ORDER BY "
                            "DESCRICAO, CODIGO",
                            {{"B", codigo.left(TamanhoPesquisa)}})
        .toInt();
}

std::vector<TRegistro> TServicoAcerta::Grade(int produto) const {
    return LeLinhas(sessao_.Banco(),
                    "SELECT CODIGO, DESCRICAO, QTD FROM PRODUTO_GRADE WHERE FK_PRODUTO = :P ORDER BY CODIGO",
                    {{"P", produto}});
}

// Every check runs before anything is written, and each failure throws before the Commit. The
// stock compared is read from the database in this transaction, not taken from the caller.
int TServicoAcerta::Grava(const TNovoAcerto& a) {
    data::TTransactionGuard guarda(sessao_.Banco());
    // Produto gives an empty record for an unknown code, which the missing CODIGO reveals on the
    // next line.
    const TRegistro produto = a.Produto > 0 ? Produto(a.Produto) : TRegistro();
    if (a.Produto <= 0 || !produto.Tem("CODIGO")) throw ECompra(QStringLiteral("Informe o produto!"));
    if (a.Movimento != QLatin1String("E") && a.Movimento != QLatin1String("S"))
        throw ECompra(QStringLiteral("Informe tipo de movimentação!"));
    // Both ends are accepted, so a quantity of 0 passes.
    if (a.Quantidade < 0 || a.Quantidade > 9999999)
        throw ECompra(QStringLiteral("Informe uma quantidade de 0 a 9999999!"));
    const bool fiscal = a.Modo == 2;
    const double estoque = produto.N(fiscal ? "QTD_FISCAL" : "QTD_ATUAL");
    // An exit may take the whole stock but no more: with 5 in stock, 5 passes and 5.001 is
    // refused. Entries are not limited by the stock.
    if (a.Movimento == QLatin1String("S") && estoque < a.Quantidade)
        throw ECompra(QStringLiteral("Quantidade de saída não pode ser maior que estoque atual!"));
    // Grade rows go with the physical stock only; in fiscal mode the ones received are ignored,
    // neither checked nor passed on.
    const bool comGrade = !fiscal && a.ComGrade;
    if (comGrade &&
        data::ExecScalar(sessao_.Banco(), "SELECT BLOQUEAR_ESTOQUE_NEGATIVO FROM EMPRESA WHERE CODIGO = :E",
                         {{"E", sessao_.Empresa}})
                .toString() == QLatin1String("S")) {
        // The grade rows hold the quantities as they should be after the adjustment, so their sum
        // is compared with the resulting stock: 10 in stock and an entry of 3 need rows adding up
        // to 13.
        const double depois =
            a.Movimento == QLatin1String("E") ? estoque + a.Quantidade : estoque - a.Quantidade;
        double total = 0;
        for (const auto& g : a.Grade)
            total += g.second;
        // The sums are doubles, so they are compared with a tolerance of half a thousandth: a
        // rounding residue passes, a real difference of 0.001 does not.
        if (std::abs(total - depois) > 0.0005)
            throw ECompra(QStringLiteral("Quantidade em Grade é Diferente de Estoque Atual!!"));
    }
    registers::TServicoEstoque::TAcerto acerto;
    acerto.Produto = a.Produto;
    acerto.Movimento = a.Movimento;
    acerto.Quantidade = a.Quantidade;
    acerto.Tipo = fiscal ? QStringLiteral("F") : QStringLiteral("R");
    if (comGrade) acerto.Grade = a.Grade;
    const int codigo = registers::TServicoEstoque(sessao_).LancaAcerto(acerto);
    guarda.Commit();
    return codigo;
}

// The right asked for depends on the mode, so being allowed to delete physical adjustments does
// not by itself allow deleting fiscal ones.
void TServicoAcerta::Exclui(int codigo, int modo) {
    core::ExigeDireito(sessao_, QStringLiteral("Estoque.ExcluiAcerto"),
                       modo == 2 ? QStringLiteral("MnAjustaEstoqueFiscal") : QStringLiteral("MnAcerta"));
    // A code with no row gives an empty text here, passes the next test and ends in the "não
    // encontrado" error when ExcluiAcerto returns false.
    const QString transacao =
        data::ExecScalar(sessao_.Banco(), "SELECT TRANSACAO FROM ACERTA_ESTOQUE WHERE CODIGO = :C",
                         {{"C", codigo}})
            .toString();
    if (DeOutroDocumento(transacao))
        throw ECompra(QStringLiteral("O movimento %1 (%2) é de outro documento e não pode ser excluído aqui!")
                          .arg(codigo)
                          .arg(transacao));
    if (!registers::TServicoEstoque(sessao_).ExcluiAcerto(codigo, modo == 2 ? QStringLiteral("F")
                                                                            : QStringLiteral("R")))
        throw ECompra(QStringLiteral("Ajuste %1 não encontrado!").arg(codigo));
}

} // namespace qelt::purchases
