#include "fiscal/sat/cfe/CFeIni.h"

#include "fiscal/core/documentos/DFeException.h"
#include "fiscal/core/tabelas/ConversaoDFe.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/sat/VizeSATClass.h"
#include "fiscal/sat/cfe/CFe.h"
#include "fiscal/sat/cfe/IniCFe.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <exception>

namespace qelt::fiscal::cfe {

namespace {

QString TextoDaFonteIni(const QString& fonte) {
    if (fonte.contains(u'[') && fonte.contains(u']') && fonte.contains(u'=')) {
        static const QRegularExpression hexa(QStringLiteral(R"(\\x([0-9A-Fa-f]{2}))"));
        QString texto;
        qsizetype ultimo = 0;
        for (auto it = hexa.globalMatch(fonte); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            texto += fonte.mid(ultimo, m.capturedStart() - ultimo);
            texto += QChar(m.captured(1).toUShort(nullptr, 16));
            ultimo = m.capturedEnd();
        }
        return texto + fonte.mid(ultimo);
    }
    if (fonte.isEmpty() || (fonte.contains(u'<') && fonte.contains(u'>')) || fonte.size() > 254)
        throw sat::EVizeSATErro(QStringLiteral("String INI informada não é válida."));
    if (!QFileInfo(fonte).isFile())
        throw sat::EVizeSATErro(QStringLiteral("Arquivo: %1 não encontrado.").arg(fonte));
    QFile f(fonte);
    if (!f.open(QIODevice::ReadOnly))
        throw sat::EVizeSATErro(QStringLiteral("Arquivo: %1 não encontrado.").arg(fonte));
    return DecodificarTextoArquivo(f.readAll());
}

QString Nnn(int n) {
    return QString::number(n).rightJustified(3, u'0');
}

// Reads one CF-e INI over the model; every key through its alias and default rules.
class TLeitorIniCFe {
public:
    TLeitorIniCFe(const TIniCFe& ini, TCFe& cfe) : ini_(ini), cfe_(cfe) {}

    void Ler() {
        LerInfCFe();
        LerIdentificacao();
        LerEmitente();
        LerDestinatario();
        LerEntrega();
        LerProdutos();
        LerTotais();
        LerPagamentos();
        LerAdicionais();
    }

private:
    const TIniCFe& ini_;
    TCFe& cfe_;

    bool Tem(const QString& s, const QString& k) const { return ini_.ValueExists(s, k); }
    // The key, else the alias, else the default.
    QString Texto(const QString& s, const QString& k, const QString& alias = {},
                  const QString& padrao = {}) const {
        if (Tem(s, k)) return ini_.ReadString(s, k);
        if (!alias.isEmpty() && Tem(s, alias)) return ini_.ReadString(s, alias);
        return padrao;
    }
    double Numero(const QString& s, const QString& k, const QString& alias = {}) const {
        return NumeroIni(Texto(s, k, alias));
    }
    int Inteiro(const QString& s, const QString& k, const QString& alias, int padrao) const {
        return InteiroIni(Texto(s, k, alias, QString::number(padrao)), padrao);
    }

    void LerInfCFe() {
        // The data version the writer also writes wins over the layout version.
        const QString versao =
            Texto(QStringLiteral("infCFe"), QStringLiteral("VersaoDadosEnt"), QStringLiteral("versao"))
                .trimmed();
        if (!versao.isEmpty() &&
            (versao.contains(QRegularExpression(QStringLiteral("^[0-9]+([.,][0-9]+)*$")))))
            cfe_.infCFe.versaoDadosEnt = NumeroIni(versao);
    }

    void LerIdentificacao() {
        const QString s = QStringLiteral("Identificacao");
        Tide& ide = cfe_.ide;
        QString uf;
        if (Tem(QStringLiteral("Emitente"), QStringLiteral("UF")))
            uf = ini_.ReadString(QStringLiteral("Emitente"), QStringLiteral("UF")).trimmed();
        else
            uf = ide.cUF == 90 || ide.cUF == 91 ? QStringLiteral("DF") : CodigoUFToUF(ide.cUF);
        const int codigoUF = UFToCodigoUF(uf.toUpper());
        ide.cUF = Inteiro(s, QStringLiteral("cUF"), {}, codigoUF < 0 ? 0 : codigoUF);
        ide.cNF = Inteiro(s, QStringLiteral("cNF"), QStringLiteral("Codigo"), ide.cNF);
        ide.modelo = Inteiro(s, QStringLiteral("mod"), QStringLiteral("Modelo"), ide.modelo);
        ide.nserieSAT = Inteiro(s, QStringLiteral("nserieSAT"), {}, ide.nserieSAT);
        ide.nCFe = Inteiro(s, QStringLiteral("nCFe"), QStringLiteral("nNF"), ide.nCFe);

        QString textoData = Texto(s, QStringLiteral("dhEmi"));
        if (!Tem(s, QStringLiteral("dhEmi")))
            textoData = Texto(s, QStringLiteral("dEmi"), QStringLiteral("Emissao"));
        QDateTime lida;
        bool comHora = false;
        const bool dataLida = DataHoraDeIni(textoData, lida, comHora);
        if (dataLida) ide.SetdEmi(lida.date());
        if (Tem(s, QStringLiteral("dhEmi"))) {
            if (dataLida) ide.SethEmi(lida.time());
        } else {
            QTime hora;
            if (HoraDeIni(Texto(s, QStringLiteral("hEmi")), hora)) ide.SethEmi(hora);
        }

        ide.cDV = Inteiro(s, QStringLiteral("cDV"), {}, ide.cDV);
        bool ok = false;
        ide.tpAmb = StrToTpAmb(ok, Texto(s, QStringLiteral("tpAmb"), {}, TpAmbToStr(ide.tpAmb)));
        ide.CNPJ = Texto(s, QStringLiteral("CNPJ"), {}, ide.CNPJ);
        ide.signAC = Texto(s, QStringLiteral("signAC"), {}, ide.signAC);
        ide.assinaturaQRCODE = Texto(s, QStringLiteral("assinaturaQRCODE"), {}, ide.assinaturaQRCODE);
        ide.numeroCaixa = Inteiro(s, QStringLiteral("numeroCaixa"), {}, ide.numeroCaixa);
    }

    void LerEmitente() {
        const QString s = QStringLiteral("Emitente");
        TEmit& e = cfe_.Emit;
        e.CNPJ = Texto(s, QStringLiteral("CNPJ"), QStringLiteral("CNPJCPF"), e.CNPJ);
        e.xNome = Texto(s, QStringLiteral("xNome"), QStringLiteral("Razao"), e.xNome);
        e.xFant = Texto(s, QStringLiteral("xFant"), QStringLiteral("Fantasia"), e.xFant);
        e.IE = Texto(s, QStringLiteral("IE"), {}, e.IE);
        e.IM = Texto(s, QStringLiteral("IM"), {}, e.IM);
        bool ok = false;
        e.cRegTrib = StrToRegTrib(ok, Texto(s, QStringLiteral("cRegTrib"), {}, RegTribToStr(e.cRegTrib)));
        e.cRegTribISSQN = StrToRegTribISSQN(
            ok, Texto(s, QStringLiteral("cRegTribISSQN"), {}, RegTribISSQNToStr(e.cRegTribISSQN)));
        e.indRatISSQN = StrToIndRatISSQN(
            ok, Texto(s, QStringLiteral("indRatISSQN"), {}, IndRatISSQNToStr(e.indRatISSQN)));
        TenderEmit& end = e.EnderEmit;
        end.xLgr = Texto(s, QStringLiteral("xLgr"), QStringLiteral("Logradouro"), end.xLgr);
        end.nro = Texto(s, QStringLiteral("nro"), QStringLiteral("Numero"), end.nro);
        end.xCpl = Texto(s, QStringLiteral("xCpl"), QStringLiteral("Complemento"), end.xCpl);
        end.xBairro = Texto(s, QStringLiteral("xBairro"), QStringLiteral("Bairro"), end.xBairro);
        end.xMun = Texto(s, QStringLiteral("xMun"), QStringLiteral("Cidade"), end.xMun);
        end.CEP = Inteiro(s, QStringLiteral("CEP"), {}, end.CEP);
    }

    void LerDestinatario() {
        const QString s = QStringLiteral("Destinatario");
        QString doc = Texto(s, QStringLiteral("CNPJ"));
        if (!Tem(s, QStringLiteral("CNPJ"))) doc = Texto(s, QStringLiteral("CNPJCPF"), QStringLiteral("CPF"));
        cfe_.Dest.CNPJCPF = doc;
        cfe_.Dest.xNome = Texto(s, QStringLiteral("xNome"), QStringLiteral("NomeRazao"));
    }

    void LerEntrega() {
        const QString s = QStringLiteral("Entrega");
        if (Texto(s, QStringLiteral("xLgr")).isEmpty()) return;
        TEntrega& e = cfe_.Entrega;
        e.xLgr = Texto(s, QStringLiteral("xLgr"));
        e.nro = Texto(s, QStringLiteral("nro"));
        e.xCpl = Texto(s, QStringLiteral("xCpl"));
        e.xBairro = Texto(s, QStringLiteral("xBairro"));
        e.xMun = Texto(s, QStringLiteral("xMun"));
        e.UF = Texto(s, QStringLiteral("UF"));
    }

    void LerProdutos() {
        bool ok = false;
        for (int n = 1;; ++n) {
            const QString s = QStringLiteral("Produto") + Nnn(n);
            const QString codigo = Texto(s, QStringLiteral("cProd"), QStringLiteral("Codigo"));
            const bool presente = Tem(s, QStringLiteral("cProd")) || Tem(s, QStringLiteral("Codigo"));
            if (!presente || codigo.compare(QLatin1String("FIM"), Qt::CaseInsensitive) == 0) break;

            TDetCollectionItem* det = cfe_.Det.New();
            det->nItem = n;
            det->infAdProd = Texto(s, QStringLiteral("infAdProd"));
            TProd& p = det->Prod;
            p.cProd = codigo;
            p.cEAN = Texto(s, QStringLiteral("cEAN"), QStringLiteral("EAN"));
            p.xProd = Texto(s, QStringLiteral("xProd"), QStringLiteral("Descricao"));
            p.NCM = Texto(s, QStringLiteral("NCM"));
            p.CEST = Texto(s, QStringLiteral("CEST"));
            p.CFOP = Texto(s, QStringLiteral("CFOP"));
            p.uCom = Texto(s, QStringLiteral("uCom"), QStringLiteral("Unidade"));
            p.EhCombustivel = Inteiro(s, QStringLiteral("Combustivel"), {}, 0) == 1;
            p.qCom = Numero(s, QStringLiteral("qCom"), QStringLiteral("Quantidade"));
            p.vUnCom = Numero(s, QStringLiteral("vUnCom"), QStringLiteral("ValorUnitario"));
            p.vProd = Numero(s, QStringLiteral("vProd"), QStringLiteral("ValorTotal"));
            p.indRegra = StrToIndRegra(ok, Texto(s, QStringLiteral("indRegra"), {}, QStringLiteral("A")));
            p.vDesc = Numero(s, QStringLiteral("vDesc"), QStringLiteral("ValorDesconto"));
            p.vOutro = Numero(s, QStringLiteral("vOutro"));
            p.vItem = Numero(s, QStringLiteral("vItem"));
            p.vRatDesc = Numero(s, QStringLiteral("vRatDesc"));
            p.vRatAcr = Numero(s, QStringLiteral("vRatAcr"));
            det->Imposto.vItem12741 = Numero(s, QStringLiteral("vItem12741"), QStringLiteral("vTotTrib"));
            p.cANP = Inteiro(s, QStringLiteral("cANP"), {}, 0);

            for (int j = 1;; ++j) {
                const QString o = QStringLiteral("OBSFISCODET") + Nnn(n) + Nnn(j);
                const QString xCampoDet = Texto(o, QStringLiteral("xCampoDet"));
                if (xCampoDet.isEmpty()) break;
                TobsFiscoDetCollectionItem* obs = p.obsFiscoDet.New();
                obs->xCampoDet = xCampoDet;
                obs->xTextoDet = Texto(o, QStringLiteral("xTextoDet"));
            }
            LerImpostos(n, det->Imposto);
        }
    }

    void LerImpostos(int n, TImposto& imp) {
        bool ok = false;
        const QString icms = QStringLiteral("ICMS") + Nnn(n);
        if (Tem(icms, QStringLiteral("CST")) || Tem(icms, QStringLiteral("CSOSN"))) {
            imp.ICMS.orig = StrToOrig(
                ok, Texto(icms, QStringLiteral("orig"), QStringLiteral("Origem"), QStringLiteral("0")));
            imp.ICMS.CST = StrToCSTICMS(ok, Texto(icms, QStringLiteral("CST"), {}, QStringLiteral("00")));
            imp.ICMS.CSOSN = StrToCSOSNIcms(ok, Texto(icms, QStringLiteral("CSOSN")));
            imp.ICMS.pICMS = Numero(icms, QStringLiteral("pICMS"), QStringLiteral("Aliquota"));
            imp.ICMS.vICMS = Numero(icms, QStringLiteral("vICMS"), QStringLiteral("Valor"));
        }
        const QString pis = QStringLiteral("PIS") + Nnn(n);
        if (Tem(pis, QStringLiteral("CST"))) {
            imp.PIS.CST = StrToCSTPIS(ok, Texto(pis, QStringLiteral("CST"), {}, QStringLiteral("01")));
            imp.PIS.vBC = Numero(pis, QStringLiteral("vBC"), QStringLiteral("ValorBase"));
            imp.PIS.pPIS = Numero(pis, QStringLiteral("pPIS"), QStringLiteral("Aliquota"));
            imp.PIS.qBCProd = Numero(pis, QStringLiteral("qBCProd"), QStringLiteral("Quantidade"));
            imp.PIS.vAliqProd = Numero(pis, QStringLiteral("vAliqProd"), QStringLiteral("ValorAliquota"));
            imp.PIS.vPIS = Numero(pis, QStringLiteral("vPIS"), QStringLiteral("Valor"));
        }
        const QString pisst = QStringLiteral("PISST") + Nnn(n);
        if (TemST(pisst)) {
            imp.PISST.vBc = Numero(pisst, QStringLiteral("vBC"), QStringLiteral("ValorBase"));
            imp.PISST.pPis = Numero(pisst, QStringLiteral("pPis"), QStringLiteral("AliquotaPerc"));
            imp.PISST.qBCProd = Numero(pisst, QStringLiteral("qBCProd"), QStringLiteral("Quantidade"));
            imp.PISST.vAliqProd = Numero(pisst, QStringLiteral("vAliqProd"), QStringLiteral("AliquotaValor"));
            imp.PISST.vPIS = Numero(pisst, QStringLiteral("vPIS"), QStringLiteral("ValorPISST"));
        }
        const QString cofins = QStringLiteral("COFINS") + Nnn(n);
        if (Tem(cofins, QStringLiteral("CST"))) {
            imp.COFINS.CST =
                StrToCSTCOFINS(ok, Texto(cofins, QStringLiteral("CST"), {}, QStringLiteral("01")));
            imp.COFINS.vBC = Numero(cofins, QStringLiteral("vBC"), QStringLiteral("ValorBase"));
            imp.COFINS.pCOFINS = Numero(cofins, QStringLiteral("pCOFINS"), QStringLiteral("Aliquota"));
            imp.COFINS.qBCProd = Numero(cofins, QStringLiteral("qBCProd"), QStringLiteral("Quantidade"));
            imp.COFINS.vAliqProd =
                Numero(cofins, QStringLiteral("vAliqProd"), QStringLiteral("ValorAliquota"));
            imp.COFINS.vCOFINS = Numero(cofins, QStringLiteral("vCOFINS"), QStringLiteral("Valor"));
        }
        const QString cofinsst = QStringLiteral("COFINSST") + Nnn(n);
        if (TemST(cofinsst)) {
            imp.COFINSST.vBC = Numero(cofinsst, QStringLiteral("vBC"), QStringLiteral("ValorBase"));
            imp.COFINSST.pCOFINS =
                Numero(cofinsst, QStringLiteral("pCOFINS"), QStringLiteral("AliquotaPerc"));
            imp.COFINSST.qBCProd = Numero(cofinsst, QStringLiteral("qBCProd"), QStringLiteral("Quantidade"));
            imp.COFINSST.vAliqProd =
                Numero(cofinsst, QStringLiteral("vAliqProd"), QStringLiteral("AliquotaValor"));
            imp.COFINSST.vCOFINS =
                Numero(cofinsst, QStringLiteral("vCOFINS"), QStringLiteral("ValorCOFINSST"));
        }
        const QString issqn = QStringLiteral("ISSQN") + Nnn(n);
        if (ini_.SectionExists(issqn)) {
            TISSQN& iss = imp.ISSQN;
            iss.vDeducISSQN = Numero(issqn, QStringLiteral("vDeducISSQN"));
            iss.vBC = Numero(issqn, QStringLiteral("vBC"), QStringLiteral("ValorBase"));
            iss.vAliq = Numero(issqn, QStringLiteral("vAliq"), QStringLiteral("Aliquota"));
            iss.vISSQN = Numero(issqn, QStringLiteral("vISSQN"), QStringLiteral("ValorISSQN"));
            iss.cMunFG = Inteiro(issqn, QStringLiteral("cMunFG"), QStringLiteral("MunicipioFatoGerador"), 0);
            iss.cListServ = Texto(issqn, QStringLiteral("cListServ"), QStringLiteral("CodigoServico"));
            iss.cServTribMun = Texto(issqn, QStringLiteral("cServTribMun"));
            iss.cNatOp = Inteiro(issqn, QStringLiteral("cNatOp"), {}, 0);
            iss.indIncFisc =
                StrToIndIncentivo(ok, Texto(issqn, QStringLiteral("indIncFisc"), {}, QStringLiteral("0")));
        }
    }

    bool TemST(const QString& s) const {
        return Tem(s, QStringLiteral("vBC")) || Tem(s, QStringLiteral("ValorBase")) ||
               Tem(s, QStringLiteral("qBCProd")) || Tem(s, QStringLiteral("Quantidade"));
    }

    void LerTotais() {
        const QString s = QStringLiteral("Total");
        TTotal& t = cfe_.Total;
        t.ICMSTot.vICMS = Numero(s, QStringLiteral("vICMS"), QStringLiteral("ValorICMS"));
        t.ICMSTot.vProd = Numero(s, QStringLiteral("vProd"), QStringLiteral("ValorProduto"));
        t.ICMSTot.vDesc = Numero(s, QStringLiteral("vDesc"), QStringLiteral("ValorDesconto"));
        t.ICMSTot.vPIS = Numero(s, QStringLiteral("vPIS"), QStringLiteral("ValorPIS"));
        t.ICMSTot.vCOFINS = Numero(s, QStringLiteral("vCOFINS"), QStringLiteral("ValorCOFINS"));
        t.ICMSTot.vPISST = Numero(s, QStringLiteral("vPISST"), QStringLiteral("ValorPISST"));
        t.ICMSTot.vCOFINSST = Numero(s, QStringLiteral("vCOFINSST"), QStringLiteral("ValorCOFINSST"));
        t.ICMSTot.vOutro = Numero(s, QStringLiteral("vOutro"), QStringLiteral("ValorOutrasDespesas"));
        t.vCFe = Numero(s, QStringLiteral("vCFe"), QStringLiteral("ValorNota"));
        t.vCFeLei12741 = Numero(s, QStringLiteral("vCFeLei12741"), QStringLiteral("vTotTrib"));

        const QString iss = QStringLiteral("ISSQNtot");
        t.ISSQNtot.vBC = Numero(iss, QStringLiteral("vBC"), QStringLiteral("ValorBaseISS"));
        t.ISSQNtot.vISS = Numero(iss, QStringLiteral("vISS"), QStringLiteral("ValorISSQN"));
        t.ISSQNtot.vPIS = Numero(iss, QStringLiteral("vPIS"), QStringLiteral("ValorPISISS"));
        t.ISSQNtot.vCOFINS = Numero(iss, QStringLiteral("vCOFINS"), QStringLiteral("ValorCONFINSISS"));
        t.ISSQNtot.vPISST = Numero(iss, QStringLiteral("vPISST"), QStringLiteral("ValorPISISSST"));
        t.ISSQNtot.vCOFINSST = Numero(iss, QStringLiteral("vCOFINSST"), QStringLiteral("ValorCONFINSISSST"));

        const QString acr = QStringLiteral("DescAcrEntr");
        t.DescAcrEntr.vAcresSubtot = Tem(s, QStringLiteral("vAcresSubtot"))
                                         ? Numero(s, QStringLiteral("vAcresSubtot"))
                                         : Numero(acr, QStringLiteral("vAcresSubtot"));
        t.DescAcrEntr.vDescSubtot = Tem(s, QStringLiteral("vDescSubtot"))
                                        ? Numero(s, QStringLiteral("vDescSubtot"))
                                        : Numero(acr, QStringLiteral("vDescSubtot"));
        cfe_.Pagto.vTroco = Numero(s, QStringLiteral("vTroco"));
    }

    void LerPagamentos() {
        bool ok = false;
        for (int n = 1;; ++n) {
            QString s = QStringLiteral("pag") + Nnn(n);
            if (Texto(s, QStringLiteral("cMP")).isEmpty()) {
                s = QStringLiteral("Pagto") + Nnn(n);
                if (Texto(s, QStringLiteral("cMP")).isEmpty()) break;
            }
            TMPCollectionItem* mp = cfe_.Pagto.New();
            mp->cMP = StrToCodigoMP(
                ok, Texto(s, QStringLiteral("cMP"), QStringLiteral("tpag"), QStringLiteral("01")));
            mp->vMP = Numero(s, QStringLiteral("vMP"), QStringLiteral("vPag"));
            mp->cAdmC = Inteiro(s, QStringLiteral("cAdmC"), {}, 0);
            if (cfe_.infCFe.versaoDadosEnt >= 0.09) mp->cAut = Texto(s, QStringLiteral("cAut"));
        }
    }

    void LerAdicionais() {
        cfe_.InfAdic.infCpl =
            Texto(QStringLiteral("DadosAdicionais"), QStringLiteral("infCpl"), QStringLiteral("Complemento"));
        for (int n = 1;; ++n) {
            const QString s = QStringLiteral("ObsFisco") + Nnn(n);
            // The section ends the list, not its field name: an observation without a name stays.
            if (!ini_.SectionExists(s)) break;
            const QString xCampo = Texto(s, QStringLiteral("xCampo"), QStringLiteral("Campo"));
            TobsFiscoCollection& lista =
                cfe_.infCFe.versaoDadosEnt <= 0.07 ? cfe_.InfAdic.obsFisco : cfe_.obsFisco;
            TobsFiscoCollectionItem* obs = lista.New();
            obs->xCampo = xCampo;
            obs->xTexto = Texto(s, QStringLiteral("xTexto"), QStringLiteral("Texto"));
        }
    }
};

} // namespace

bool CarregarCFeIni(TCFe& CFe, const QString& IniArquivoOuString) {
    const TIniCFe ini = TIniCFe::DeTexto(TextoDaFonteIni(IniArquivoOuString));
    try {
        TLeitorIniCFe(ini, CFe).Ler();
    } catch (const std::exception&) {
        CFe.Clear();
        return false;
    }
    return true;
}

} // namespace qelt::fiscal::cfe
