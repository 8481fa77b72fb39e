#include "fiscal/sat/cfe/CFeW.h"

#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"

// The items of the CF-e writer: product, item taxes and the item's observations.
namespace qelt::fiscal::cfe {

namespace {

bool IcmsGrupo00(TpcnCSTIcms cst) {
    switch (cst) {
    case cst00:
    case cst20:
    case cst90:
    case cst01:
    case cst12:
    case cst13:
    case cst14:
    case cst21:
    case cst72:
    case cst73:
    case cst74:
        return true;
    default:
        return false;
    }
}

bool IcmsGrupo40(TpcnCSTIcms cst) {
    switch (cst) {
    case cst30:
    case cst40:
    case cst41:
    case cst50:
    case cst60:
    case cst61:
        return true;
    default:
        return false;
    }
}

// The four classes of the PIS and COFINS situations, by the code's two digits.
enum class TClassePisCofins { Aliq, Qtde, NT, SN, Outr };

TClassePisCofins ClassePisCofins(const QString& codigo) {
    const int n = codigo.toInt();
    if (n == 1 || n == 2 || n == 5) return TClassePisCofins::Aliq;
    if (n == 3) return TClassePisCofins::Qtde;
    if (n == 4 || (n >= 6 && n <= 9)) return TClassePisCofins::NT;
    if (n == 49) return TClassePisCofins::SN;
    return TClassePisCofins::Outr;
}

} // namespace

void TCFeW::GerarDet() {
    for (int i = 0; i < CFe.Det.Count(); ++i) {
        const TDetCollectionItem& det = CFe.Det[i];
        Gerador.wGrupo(QStringLiteral("det nItem=\"%1\"").arg(det.nItem), QStringLiteral("H01"));
        GerarProd(i);
        GerarImposto(i);
        Campo(tcStr, QStringLiteral("V01"), QStringLiteral("infAdProd"), 1, 500, 0, det.infAdProd,
              QStringLiteral("Informações adicionais do produto"));
        Gerador.wGrupo(QStringLiteral("/det"));
    }
    if (CFe.Det.Count() > 500)
        Alerta(QStringLiteral("H02"), QStringLiteral("nItem"), QStringLiteral("Numero do item"),
               MensagemMaximoOcorrencias(500));
}

void TCFeW::GerarProd(int i) {
    TProd& p = CFe.Det[i].Prod;
    const double versao = CFe.infCFe.versaoDadosEnt;
    p.indRegra = p.EhCombustivel ? irTruncamento : irArredondamento;

    Gerador.wGrupo(QStringLiteral("prod"), QStringLiteral("I01"));
    Campo(tcStr, QStringLiteral("I02"), QStringLiteral("cProd"), 1, 60, 1, p.cProd,
          QStringLiteral("Código do produto ou serviço"));
    if (versao >= 0.10)
        Campo(tcStr, QStringLiteral("I03"), QStringLiteral("cEAN"), 8, 14, 1,
              p.cEAN.trimmed().isEmpty() ? QStringLiteral("SEM GTIN") : p.cEAN,
              QStringLiteral("GTIN do produto"));
    else
        Campo(tcStr, QStringLiteral("I03"), QStringLiteral("cEAN"), 8, 14, 0, p.cEAN,
              QStringLiteral("GTIN do produto"));
    Campo(tcStr, QStringLiteral("I04"), QStringLiteral("xProd"), 1, 120, 1, p.xProd,
          QStringLiteral("Descrição do produto ou serviço"));
    Campo(tcStr, QStringLiteral("I05"), QStringLiteral("NCM"), 2, 8, versao >= 0.10 ? 1 : 0, p.NCM,
          QStringLiteral("Código NCM"));
    if (versao >= 0.08)
        Campo(tcStr, QStringLiteral("I05w"), QStringLiteral("CEST"), 7, 7, 0, p.CEST,
              QStringLiteral("Código especificador da substituição tributária"));
    Campo(tcEsp, QStringLiteral("I06"), QStringLiteral("CFOP"), 4, 4, 1, SomenteDigitos(p.CFOP),
          QStringLiteral("Código fiscal de operações e prestações"));
    Campo(tcStr, QStringLiteral("I07"), QStringLiteral("uCom"), 1, 6, 1, p.uCom,
          QStringLiteral("Unidade comercial"));
    Valor(tcDe4, QStringLiteral("I08"), QStringLiteral("qCom"), 1, 15, 1, p.qCom,
          QStringLiteral("Quantidade comercial"));
    Valor(p.EhCombustivel ? tcDe3 : tcDe2, QStringLiteral("I09"), QStringLiteral("vUnCom"), 1, 15, 1,
          p.vUnCom, QStringLiteral("Valor unitário de comercialização"));
    if (Completo())
        Valor(tcDe2, QStringLiteral("I10"), QStringLiteral("vProd"), 1, 15, 1, p.vProd,
              QStringLiteral("Valor bruto dos produtos ou serviços"));
    Campo(tcStr, QStringLiteral("I11"), QStringLiteral("indRegra"), 1, 1, 1, IndRegraToStr(p.indRegra),
          QStringLiteral("Regra de cálculo"));
    Valor(tcDe2, QStringLiteral("I12"), QStringLiteral("vDesc"), 1, 15, 0, p.vDesc,
          QStringLiteral("Valor do desconto"));
    Valor(tcDe2, QStringLiteral("I13"), QStringLiteral("vOutro"), 1, 15, 0, p.vOutro,
          QStringLiteral("Outras despesas acessórias"));
    if (Completo()) {
        Valor(tcDe2, QStringLiteral("I14"), QStringLiteral("vItem"), 1, 15, 1, p.vItem,
              QStringLiteral("Valor líquido do item"));
        Valor(tcDe2, QStringLiteral("I15"), QStringLiteral("vRatDesc"), 1, 15, 0, p.vRatDesc,
              QStringLiteral("Rateio do desconto sobre subtotal"));
        Valor(tcDe2, QStringLiteral("I16"), QStringLiteral("vRatAcr"), 1, 15, 0, p.vRatAcr,
              QStringLiteral("Rateio do acréscimo sobre subtotal"));
    }
    for (int j = 0; j < p.obsFiscoDet.Count(); ++j) {
        const TobsFiscoDetCollectionItem& obs = p.obsFiscoDet[j];
        Gerador.wGrupo(QStringLiteral("obsFiscoDet xCampoDet=\"%1\"").arg(EscaparXml(obs.xCampoDet)),
                       QStringLiteral("I17"));
        Campo(tcStr, QStringLiteral("I19"), QStringLiteral("xTextoDet"), 1, 60, 1, obs.xTextoDet,
              QStringLiteral("Conteúdo do campo"));
        Gerador.wGrupo(QStringLiteral("/obsFiscoDet"));
    }
    if (versao >= 0.10)
        Campo(tcInt, QStringLiteral("I20"), QStringLiteral("cANP"), 9, 9, 0, p.cANP,
              QStringLiteral("Código do produto da ANP"));
    Gerador.wGrupo(QStringLiteral("/prod"));
}

void TCFeW::GerarImposto(int i) {
    const TImposto& imp = CFe.Det[i].Imposto;
    Gerador.wGrupo(QStringLiteral("imposto"), QStringLiteral("M01"));
    Valor(tcDe2, QStringLiteral("M02"), QStringLiteral("vItem12741"), 1, 15, 0, imp.vItem12741,
          QStringLiteral("Valor aproximado dos tributos do produto ou serviço"));
    if (imp.ISSQN.cNatOp < 1)
        GerarICMS(i);
    else
        GerarISSQN(i);
    GerarPIS(i);
    GerarPISST(i);
    GerarCOFINS(i);
    GerarCOFINSST(i);
    Gerador.wGrupo(QStringLiteral("/imposto"));
}

void TCFeW::GerarICMS(int i) {
    const TICMS& icms = CFe.Det[i].Imposto.ICMS;
    const int nItem = CFe.Det[i].nItem;
    const QString orig = OrigToStr(icms.orig);
    auto origem = [&] {
        Campo(tcStr, QStringLiteral("N06"), QStringLiteral("Orig"), 1, 1, 1, orig,
              QStringLiteral("Origem da mercadoria"));
    };
    auto aliquota = [&] {
        Valor(tcDe2, QStringLiteral("N08"), QStringLiteral("pICMS"), 1, 5, 1, icms.pICMS,
              QStringLiteral("Alíquota efetiva do imposto"));
        if (Completo())
            Valor(tcDe2, QStringLiteral("N09"), QStringLiteral("vICMS"), 1, 15, 1, icms.vICMS,
                  QStringLiteral("Valor líquido do ICMS"));
    };

    Gerador.wGrupo(QStringLiteral("ICMS"), QStringLiteral("N01"));
    if (CFe.Emit.cRegTrib == RTRegimeNormal) {
        const QString cst = CSTICMSToStr(icms.CST);
        auto situacao = [&] {
            Campo(tcStr, QStringLiteral("N07"), QStringLiteral("CST"), 2, 2, 1, cst,
                  QStringLiteral("Tributação do ICMS"));
        };
        if (IcmsGrupo00(icms.CST)) {
            Gerador.wGrupo(QStringLiteral("ICMS00"), QStringLiteral("N02"));
            origem();
            situacao();
            aliquota();
            Gerador.wGrupo(QStringLiteral("/ICMS00"));
        } else if (IcmsGrupo40(icms.CST)) {
            Gerador.wGrupo(QStringLiteral("ICMS40"), QStringLiteral("N03"));
            origem();
            situacao();
            Gerador.wGrupo(QStringLiteral("/ICMS40"));
        } else {
            // The device refuses an ICMS group without a situation of its table.
            Alerta(QStringLiteral("N07"), QStringLiteral("CST"), QStringLiteral("Tributação do ICMS"),
                   QStringLiteral("Conteúdo inválido no item %1 [%2]").arg(nItem).arg(cst));
        }
    } else {
        const QString csosn = CSOSNIcmsToStr(icms.CSOSN);
        auto situacao = [&] {
            Campo(tcStr, QStringLiteral("N10"), QStringLiteral("CSOSN"), 3, 3, 1, csosn,
                  QStringLiteral("Código de Situação da Operação - Simples Nacional"));
        };
        switch (icms.CSOSN) {
        case csosn102:
        case csosn300:
        case csosn400:
        case csosn500:
            Gerador.wGrupo(QStringLiteral("ICMSSN102"), QStringLiteral("N04"));
            origem();
            situacao();
            Gerador.wGrupo(QStringLiteral("/ICMSSN102"));
            break;
        case csosn900:
            Gerador.wGrupo(QStringLiteral("ICMSSN900"), QStringLiteral("N05"));
            origem();
            situacao();
            aliquota();
            Gerador.wGrupo(QStringLiteral("/ICMSSN900"));
            break;
        default:
            Alerta(QStringLiteral("N10"), QStringLiteral("CSOSN"),
                   QStringLiteral("Código de Situação da Operação - Simples Nacional"),
                   QStringLiteral("Conteúdo inválido no item %1 [%2]").arg(nItem).arg(csosn));
            break;
        }
    }
    Gerador.wGrupo(QStringLiteral("/ICMS"));
}

// PIS and COFINS have the same groups, field by field: only the tag, the field ids' letter
// and the wording differ.
struct TTributoPisCofins {
    QChar Letra, LetraST; // Q and R for PIS, S and T for COFINS
    QString Tag;          // "PIS", "COFINS": also the rate and value fields' suffix
    QString Nome;         // "do PIS", "da COFINS"
    bool ValorSTObrigatorio;
};

struct TValoresPisCofins {
    QString CST;
    double vBC, Aliquota, qBCProd, vAliqProd, Valor;
};

namespace {

QString IdCampo(QChar letra, int n) {
    return QStringLiteral("%1%2").arg(letra).arg(n, 2, 10, QLatin1Char('0'));
}

const TTributoPisCofins kPIS{QLatin1Char('Q'), QLatin1Char('R'), QStringLiteral("PIS"),
                             QStringLiteral("do PIS"), true};
const TTributoPisCofins kCOFINS{QLatin1Char('S'), QLatin1Char('T'), QStringLiteral("COFINS"),
                                QStringLiteral("da COFINS"), false};

} // namespace

void TCFeW::GerarPisCofins(const TTributoPisCofins& t, const TValoresPisCofins& v) {
    const auto id = [&](int n) { return IdCampo(t.Letra, n); };
    auto situacao = [&] {
        Campo(tcStr, id(7), QStringLiteral("CST"), 2, 2, 1, v.CST,
              QStringLiteral("Código de Situação Tributária ") + t.Nome);
    };
    auto formaValor = [&] {
        Valor(tcDe2, id(8), QStringLiteral("vBC"), 1, 15, 1, v.vBC,
              QStringLiteral("Valor da base de cálculo ") + t.Nome);
        Valor(tcDe4, id(9), QStringLiteral("p") + t.Tag, 1, 5, 1, v.Aliquota,
              QStringLiteral("Alíquota %1 (em percentual)").arg(t.Nome));
    };
    auto formaQuantidade = [&] {
        Valor(tcDe4, id(11), QStringLiteral("qBCProd"), 1, 16, 1, v.qBCProd,
              QStringLiteral("Quantidade vendida"));
        Valor(tcDe4, id(12), QStringLiteral("vAliqProd"), 1, 15, 1, v.vAliqProd,
              QStringLiteral("Alíquota %1 (em valor)").arg(t.Nome));
    };
    auto valor = [&] {
        if (Completo())
            Valor(tcDe2, id(10), QStringLiteral("v") + t.Tag, 1, 15, 1, v.Valor,
                  QStringLiteral("Valor ") + t.Nome);
    };
    auto grupo = [&](const char* sufixo, int n, auto&& corpo) {
        const QString nome = t.Tag + QLatin1String(sufixo);
        Gerador.wGrupo(nome, id(n));
        corpo();
        Gerador.wGrupo(QLatin1Char('/') + nome);
    };

    Gerador.wGrupo(t.Tag, id(1));
    switch (ClassePisCofins(v.CST)) {
    case TClassePisCofins::Aliq:
        grupo("Aliq", 2, [&] {
            situacao();
            formaValor();
            valor();
        });
        break;
    case TClassePisCofins::Qtde:
        grupo("Qtde", 3, [&] {
            situacao();
            formaQuantidade();
            valor();
        });
        break;
    case TClassePisCofins::NT:
        grupo("NT", 4, situacao);
        break;
    case TClassePisCofins::SN:
        grupo("SN", 5, situacao);
        break;
    case TClassePisCofins::Outr:
        grupo("Outr", 6, [&] {
            const bool quantidade = v.vAliqProd + v.qBCProd > 0;
            if (v.Aliquota + v.vBC > 0 && quantidade)
                Alerta(id(6), t.Tag + QStringLiteral("Outr"),
                       QStringLiteral("Grupo %1 outras operações").arg(t.Tag),
                       QStringLiteral("As TAG <vBC> e <p%1> não podem ser informadas em conjunto com as TAG "
                                      "<qBCProd> e <vAliqProd>")
                           .arg(t.Tag));
            situacao();
            if (quantidade)
                formaQuantidade();
            else
                formaValor();
            valor();
        });
        break;
    }
    Gerador.wGrupo(QLatin1Char('/') + t.Tag);
}

void TCFeW::GerarPisCofinsST(const TTributoPisCofins& t, const TValoresPisCofins& v) {
    if (!(v.vBC > 0 || v.Aliquota > 0 || v.qBCProd > 0 || v.vAliqProd > 0 || v.Valor > 0)) return;
    const auto id = [&](int n) { return IdCampo(t.LetraST, n); };
    const QString nome = t.Nome + QStringLiteral(" ST");
    Gerador.wGrupo(t.Tag + QStringLiteral("ST"), id(1));
    if (v.vAliqProd + v.qBCProd > 0) {
        Valor(tcDe4, id(4), QStringLiteral("qBCProd"), 1, 16, 0, v.qBCProd,
              QStringLiteral("Quantidade vendida"));
        Valor(tcDe4, id(5), QStringLiteral("vAliqProd"), 1, 15, 0, v.vAliqProd,
              QStringLiteral("Alíquota %1 (em valor)").arg(nome));
    } else {
        Valor(tcDe2, id(2), QStringLiteral("vBC"), 1, 15, 0, v.vBC,
              QStringLiteral("Valor da base de cálculo ") + nome);
        Valor(tcDe4, id(3), QStringLiteral("p") + t.Tag, 1, 5, 0, v.Aliquota,
              QStringLiteral("Alíquota %1 (em percentual)").arg(nome));
    }
    if (Completo())
        Valor(tcDe2, id(6), QStringLiteral("v") + t.Tag, 1, 15, t.ValorSTObrigatorio ? 1 : 0, v.Valor,
              QStringLiteral("Valor ") + nome);
    Gerador.wGrupo(QStringLiteral("/%1ST").arg(t.Tag));
}

void TCFeW::GerarPIS(int i) {
    const TPIS& p = CFe.Det[i].Imposto.PIS;
    GerarPisCofins(kPIS, {CSTPISToStr(p.CST), p.vBC, p.pPIS, p.qBCProd, p.vAliqProd, p.vPIS});
}

void TCFeW::GerarPISST(int i) {
    const TPISST& st = CFe.Det[i].Imposto.PISST;
    GerarPisCofinsST(kPIS, {QString(), st.vBc, st.pPis, st.qBCProd, st.vAliqProd, st.vPIS});
}

void TCFeW::GerarCOFINS(int i) {
    const TCOFINS& c = CFe.Det[i].Imposto.COFINS;
    GerarPisCofins(kCOFINS, {CSTCOFINSToStr(c.CST), c.vBC, c.pCOFINS, c.qBCProd, c.vAliqProd, c.vCOFINS});
}

void TCFeW::GerarCOFINSST(int i) {
    const TCOFINSST& st = CFe.Det[i].Imposto.COFINSST;
    GerarPisCofinsST(kCOFINS, {QString(), st.vBC, st.pCOFINS, st.qBCProd, st.vAliqProd, st.vCOFINS});
}

void TCFeW::GerarISSQN(int i) {
    const TISSQN& iss = CFe.Det[i].Imposto.ISSQN;
    if (!(iss.vDeducISSQN > 0 || iss.vBC > 0 || iss.vAliq > 0 || iss.vISSQN > 0)) return;
    Gerador.wGrupo(QStringLiteral("ISSQN"), QStringLiteral("U01"));
    Valor(tcDe2, QStringLiteral("U02"), QStringLiteral("vDeducISSQN"), 1, 15, 1, iss.vDeducISSQN,
          QStringLiteral("Valor das deduções para o ISSQN"));
    if (Completo())
        Valor(tcDe2, QStringLiteral("U03"), QStringLiteral("vBC"), 1, 15, 1, iss.vBC,
              QStringLiteral("Valor da base de cálculo do ISSQN"));
    Valor(tcDe2, QStringLiteral("U04"), QStringLiteral("vAliq"), 5, 5, 1, iss.vAliq,
          QStringLiteral("Alíquota do ISSQN"));
    if (Completo())
        Valor(tcDe2, QStringLiteral("U05"), QStringLiteral("vISSQN"), 1, 15, 1, iss.vISSQN,
              QStringLiteral("Valor do ISSQN"));
    Campo(tcInt, QStringLiteral("U06"), QStringLiteral("cMunFG"), 7, 7, 0, iss.cMunFG,
          QStringLiteral("Código do Município FG"));
    if (iss.cMunFG != 0 && !ValidarCodigoMunicipio(iss.cMunFG))
        Alerta(QStringLiteral("U06"), QStringLiteral("cMunFG"), QStringLiteral("Código do Município FG"),
               QStringLiteral("Conteúdo inválido"));
    Campo(tcStr, QStringLiteral("U07"), QStringLiteral("cListServ"), 5, 5, 0, iss.cListServ,
          QStringLiteral("Lista Prestação de Serviços"));
    if (Opcoes.ValidarListaServicos && !iss.cListServ.trimmed().isEmpty() &&
        !ValidarListaServicos(SomenteDigitos(iss.cListServ).toInt()))
        Alerta(QStringLiteral("U07"), QStringLiteral("cListServ"),
               QStringLiteral("Lista Prestação de Serviços"), QStringLiteral("Conteúdo inválido"));
    Campo(tcStr, QStringLiteral("U08"), QStringLiteral("cServTribMun"), 20, 20, 0, iss.cServTribMun,
          QStringLiteral("Código do serviço prestado dentro do município"));
    Campo(tcInt, QStringLiteral("U09"), QStringLiteral("cNatOp"), 2, 2, 1, iss.cNatOp,
          QStringLiteral("Natureza da operação de ISSQN"));
    Campo(tcStr, QStringLiteral("U10"), QStringLiteral("indIncFisc"), 1, 1, 1,
          IndIncentivoToStr(iss.indIncFisc), QStringLiteral("Indicador de incentivo fiscal do ISSQN"));
    Gerador.wGrupo(QStringLiteral("/ISSQN"));
}

} // namespace qelt::fiscal::cfe
