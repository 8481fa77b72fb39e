/*
 * Looks up registered parties and vehicles and copies them into the CT-e structures. Each party
 * function opens a TLinhaParte, which picks the table through TabelaParte and raises when no row
 * matches, then lets CopiaParte move the shared fields and adds its own. The lookup comes before
 * any assignment, so a party or vehicle that is not found leaves the target as it was.
 * SegueReboques is the one function here that changes the database.
 */
#include "transport/CadastrosTransporte.h"

#include "core/Sessao.h"
#include "fiscal/cte/CTe.h"
#include "platform/Exception.h"
#include "platform/brasil/Documentos.h"
#include "platform/data/Connection.h"
#include "platform/data/Query.h"

namespace qelt::transport {

namespace {

using fiscal::cte::TEndereco;

// The registered row of a party; one not registered for the company raises.
struct TLinhaParte {
    // A table name cannot be a bound parameter, so it comes from the fixed names in TabelaParte,
    // while the values are bound. A code that exists only under another company gives no row and
    // raises.
    explicit TLinhaParte(const core::TSessao& sessao, TTipoParte tipo, int codigo) : q(&sessao.Banco()) {
        q.SetSQL(QStringLiteral("SELECT * FROM %1 WHERE CODIGO = :CODIGO AND EMPRESA = :EMPRESA")
                     .arg(TabelaParte(tipo)));
        q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
        q.ParamByName(QStringLiteral("EMPRESA")).SetAsInteger(sessao.Empresa);
        q.Open();
        if (q.IsEmpty()) throw Exception(QStringLiteral("Cadastro %1 não encontrado.").arg(codigo));
    }
    QString T(const char* campo) const { return q.TextoCampo(QLatin1String(campo)).trimmed(); }
    // An empty or non-numeric text gives 0, so a missing city or country code does not raise.
    int N(const char* campo) const { return T(campo).toInt(); }
    void Endereco(TEndereco& e) const {
        e.xLgr = T("ENDERECO");
        e.nro = T("NUMERO");
        e.xCpl = T("COMPLEMENTO");
        e.xBairro = T("BAIRRO");
        e.cMun = N("COD_CIDADE");
        e.xMun = T("CIDADE");
        // Stored as a number, so a leading zero of the CEP is not kept.
        e.CEP = br::DigitosDocumento(T("CEP")).toInt();
        e.UF = T("UF");
        e.cPais = N("COD_PAIS");
        e.xPais = T("PAIS");
    }
    data::TQuery q;
};

} // namespace

QString TabelaParte(TTipoParte tipo) {
    switch (tipo) {
    case TTipoParte::Remetente:
        return QStringLiteral("CTE_REMETENTE");
    case TTipoParte::Destinatario:
        return QStringLiteral("CTE_DESTINATARIO");
    case TTipoParte::Tomador:
        // Tomador shares the return below, which also serves a value outside the enum.
        break;
    }
    return QStringLiteral("CTE_TOMADOR");
}

QString ConfereDocumentosParte(const QString& cnpjcpf, const QString& ie, const QString& uf) {
    // The first error found is returned; an empty text means there was none. The IE is optional,
    // and blank skips its check.
    if (QString erro = br::ValidarDocCNPJouCPF(cnpjcpf); !erro.isEmpty()) return erro;
    if (ie.trimmed().isEmpty()) return {};
    return br::ValidarDocIE(ie.trimmed().toUpper(), uf.trimmed().toUpper());
}

int SegueReboques(const core::TSessao& sessao, const QString& placaAntiga, const QString& placaNova) {
    // A blank old plate would match rows whose PLACA_CAVALO is just as blank and tie them to the
    // new plate.
    if (placaAntiga.trimmed().isEmpty() || placaAntiga == placaNova) return 0;
    data::TConnection& banco = sessao.Banco();
    data::TTransactionGuard g(banco);
    const int n =
        data::ExecStatement(banco,
                            QStringLiteral("UPDATE VEICULOS_REBOQUE SET PLACA_CAVALO = :NOVA "
                                           "WHERE PLACA_CAVALO = :ANTIGA"),
                            {{QStringLiteral("NOVA"), placaNova}, {QStringLiteral("ANTIGA"), placaAntiga}});
    // Reached only if the update did not throw.
    g.Commit();
    return n;
}

namespace {
// The fields every party group shares.
template <class P> void CopiaParte(const TLinhaParte& l, P& p, TEndereco& endereco) {
    // The address comes as its own argument because its member has a different name in each group:
    // enderReme, enderDest or enderToma.
    p.CNPJCPF = l.T("CNPJ");
    p.IE = l.T("IE");
    p.xNome = l.T("NOME");
    p.fone = l.T("FONE");
    p.email = l.T("EMAIL");
    l.Endereco(endereco);
}
} // namespace

void PreencheRemetente(const core::TSessao& sessao, int codigo, fiscal::cte::TRem& rem) {
    const TLinhaParte l(sessao, TTipoParte::Remetente, codigo);
    CopiaParte(l, rem, rem.enderReme);
    rem.xFant = l.T("FANTASIA");
}

void PreencheDestinatario(const core::TSessao& sessao, int codigo, fiscal::cte::TDest& dest) {
    const TLinhaParte l(sessao, TTipoParte::Destinatario, codigo);
    CopiaParte(l, dest, dest.enderDest);
    dest.ISUF = l.T("ISUF");
}

void PreencheTomador(const core::TSessao& sessao, int codigo, fiscal::cte::TToma4& toma4) {
    const TLinhaParte l(sessao, TTipoParte::Tomador, codigo);
    // The code is fixed here, not read from the row: this group describes a payer who is none of
    // the other parties.
    toma4.toma = fiscal::cte::tmOutros;
    CopiaParte(l, toma4, toma4.enderToma);
    toma4.xFant = l.T("FANTASIA");
}

void PreencheTomadorOS(const core::TSessao& sessao, int codigo, fiscal::cte::TToma& toma) {
    const TLinhaParte l(sessao, TTipoParte::Tomador, codigo);
    // Reads the same table as PreencheTomador, but sets no toma code.
    CopiaParte(l, toma, toma.enderToma);
    toma.xFant = l.T("FANTASIA");
}

void PreencheVeiculoOS(const core::TSessao& sessao, int codigo, fiscal::cte::TVeicOS& veic) {
    data::TQuery q(&sessao.Banco());
    q.SetSQL(QStringLiteral("SELECT PLACA, RENAVAM, UF FROM VEICULOS_CAVALO WHERE CODIGO = :CODIGO"));
    q.ParamByName(QStringLiteral("CODIGO")).SetAsInteger(codigo);
    q.Open();
    if (q.IsEmpty()) throw Exception(QStringLiteral("Veículo %1 não encontrado.").arg(codigo));
    veic.placa = q.TextoCampo(QStringLiteral("PLACA")).trimmed();
    veic.RENAVAM = q.TextoCampo(QStringLiteral("RENAVAM")).trimmed();
    veic.UF = q.TextoCampo(QStringLiteral("UF")).trimmed();
}

} // namespace qelt::transport
