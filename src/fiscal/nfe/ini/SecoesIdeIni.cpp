#include "fiscal/nfe/ini/SecoesIni.h"

namespace qelt::fiscal::nfe {

namespace {
using T = TCampoIni;
inline T Txt(const char* c, QString& f) {
    return TextoIni(QString::fromLatin1(c), f);
}
inline T Int(const char* c, int& f, const char* p = "0", int digitos = 0) {
    return InteiroCampoIni(QString::fromLatin1(c), f, QString::fromLatin1(p), digitos);
}
inline T Dec(const char* c, double& f, bool duplo = false) {
    return DecimalCampoIni(QString::fromLatin1(c), f, duplo);
}
inline QString L(const char* c) {
    return QString::fromLatin1(c);
}
} // namespace

TCamposIni CamposInfNFeIni(TinfNFe& g, const QString& versaoPadrao) {
    TCampoIni id = Txt("ID", g.ID);
    id.SoEscrita();
    TCampoIni versao = Dec("versao", g.Versao, true).Padrao(versaoPadrao).Escreve(L("Versao"));
    return {id, versao};
}

TCamposIni CamposIdeIni(TIde& g) {
    return {
        Int("cUF", g.cUF).SoEscrita(),
        Int("cNF", g.cNF).Tambem(L("Codigo")),
        Txt("natOp", g.natOp).Tambem(L("NaturezaOperacao")),
        CodigoIni(L("indPag"), g.indPag, StrToIndPag, IndPagToStr, L("0")).Tambem(L("FormaPag")),
        Int("mod", g.modelo, "65").Tambem(L("Modelo")).Escreve(L("Modelo")),
        Int("Serie", g.serie, "1"),
        Int("nNF", g.nNF, "0", 9).Tambem(L("Numero")),
        DataHoraCampoIni(L("dhEmi"), g.dEmi).Tambem(L("dEmi")).Tambem(L("Emissao")),
        DataHoraCampoIni(L("dhSaiEnt"), g.dSaiEnt).Tambem(L("dSaiEnt")).Tambem(L("Saida")),
        DataHoraCampoIni(L("hSaiEnt"), g.hSaiEnt).SoLeitura(),
        CodigoIni(L("tpNF"), g.tpNF, StrToTpNF, TpNFToStr, L("1")).Tambem(L("Tipo")),
        CodigoIni(L("idDest"), g.idDest, StrToIdDest, IdDestToStr, L("1")),
        Int("cMunFG", g.cMunFG),
        CodigoIni(L("tpAmb"), g.tpAmb, StrToTpAmb, TpAmbToStr),
        CodigoIni(L("tpImp"), g.tpImp, StrToTpImp, TpImpToStr, L("1")),
        CodigoIni(L("tpEmis"), g.tpEmis, StrToTpEmis, TpEmisToStr).Escreve(L("tpemis")),
        CodigoIni(L("finNFe"), g.finNFe, StrToFinNFe, FinNFeToStr, L("0")).Tambem(L("Finalidade")),
        CodigoIni(L("indFinal"), g.indFinal, StrToIndFinal, IndFinalToStr, L("0")),
        CodigoIni(L("indPres"), g.indPres, StrToIndPres, IndPresToStr, L("0")),
        CodigoIni(L("indIntermed"), g.indIntermed, StrToIndIntermed, IndIntermedToStr),
        CodigoIni(L("procEmi"), g.procEmi, StrToProcEmi, ProcEmiToStr, L("0")),
        Txt("verProc", g.verProc).Padrao(L("VIZeNFe")),
        [&] {
            TCampoIni c = DataHoraCampoIni(L("dhCont"), g.dhCont);
            c.texto = [&g] { return DataHoraFixaTextoIni(g.dhCont); };
            return c;
        }(),
        Txt("xJust", g.xJust),
        Int("cMunFGIBS", g.cMunFGIBS),
        CodigoEstritoIni(L("indMultaJuros"), g.indMultaJuros, StrToTindMultaJuros, TindMultaJurosToStr),
        CodigoEstritoIni(L("tpCompraGov"), g.gCompraGov.tpCompraGov, StrToTtpCompraGov, TtpCompraGovToStr)
            .SoNaoVazio(),
        Dec("pRedutor", g.gCompraGov.pRedutor, true),
        Txt("tipoNotaCredito", g.tipoNotaCredito),
    };
}

TCamposIni CamposEmitIni(TEmit& g) {
    TenderEmit& e = g.EnderEmit;
    return {
        Txt("CNPJ", g.CNPJCPF).Tambem(L("CNPJCPF")).Tambem(L("CPF")).Escreve(L("CNPJCPF")),
        Txt("xNome", g.xNome).Tambem(L("Razao")),
        Txt("xFant", g.xFant).Tambem(L("Fantasia")),
        Txt("IE", g.IE),
        Txt("IEST", g.IEST),
        Txt("IM", g.IM),
        Txt("CNAE", g.CNAE),
        CodigoIni(L("CRT"), g.CRT, StrToCRT, CRTToStr, L("3")),
        Txt("xLgr", e.xLgr).Tambem(L("Logradouro")),
        Txt("nro", e.nro).Tambem(L("Numero")).SoNaoVazio(),
        Txt("xCpl", e.xCpl).Tambem(L("Complemento")).SoNaoVazio(),
        Txt("xBairro", e.xBairro).Tambem(L("Bairro")),
        Int("cMun", e.cMun).Tambem(L("CidadeCod")),
        Txt("xMun", e.xMun).Tambem(L("Cidade")),
        Txt("UF", e.UF),
        Int("CEP", e.CEP),
        Int("cPais", e.cPais, "1058").Tambem(L("PaisCod")),
        Txt("xPais", e.xPais).Tambem(L("Pais")).Padrao(L("BRASIL")),
        Txt("Fone", e.fone),
    };
}

TCamposIni CamposAvulsaIni(TAvulsa& g) {
    return {Txt("CNPJ", g.CNPJ),
            Txt("xOrgao", g.xOrgao),
            Txt("matr", g.matr),
            Txt("xAgente", g.xAgente),
            Txt("fone", g.fone),
            Txt("UF", g.UF),
            Txt("nDAR", g.nDAR),
            DataCampoIni(L("dEmi"), g.dEmi),
            Dec("vDAR", g.vDAR),
            Txt("repEmi", g.repEmi),
            DataCampoIni(L("dPag"), g.dPag)};
}

TCamposIni CamposDestIni(TDest& g) {
    TEnderDest& e = g.EnderDest;
    TCampoIni idEstrangeiro = Txt("idEstrangeiro", g.idEstrangeiro);
    return {
        idEstrangeiro,
        Txt("CNPJ", g.CNPJCPF).Tambem(L("CNPJCPF")).Tambem(L("CPF")).Escreve(L("CNPJCPF")),
        Txt("xNome", g.xNome).Tambem(L("NomeRazao")),
        CodigoIni(L("indIEDest"), g.indIEDest, StrToIndIEDest, IndIEDestToStr, L("1")),
        Txt("IE", g.IE),
        Txt("ISUF", g.ISUF),
        Txt("IM", g.IM),
        Txt("Email", g.Email),
        Txt("xLgr", e.xLgr).Tambem(L("Logradouro")),
        Txt("nro", e.nro).Tambem(L("Numero")).SoNaoVazio(),
        Txt("xCpl", e.xCpl).Tambem(L("Complemento")).SoNaoVazio(),
        Txt("xBairro", e.xBairro).Tambem(L("Bairro")),
        Int("cMun", e.cMun).Tambem(L("CidadeCod")),
        Txt("xMun", e.xMun).Tambem(L("Cidade")),
        Txt("UF", e.UF),
        Int("CEP", e.CEP),
        Int("cPais", e.cPais, "1058").Tambem(L("PaisCod")),
        Txt("xPais", e.xPais).Tambem(L("Pais")).Padrao(L("BRASIL")),
        Txt("Fone", e.fone),
    };
}

namespace {
template <class G> TCamposIni CamposDoLocalIni(G& g) {
    return {
        Txt("CNPJ", g.CNPJCPF).Tambem(L("CPF")).Tambem(L("CNPJCPF")).Escreve(L("CNPJCPF")),
        Txt("xNome", g.xNome).SoLeitura(),
        Txt("xLgr", g.xLgr),
        Txt("nro", g.nro),
        Txt("xCpl", g.xCpl),
        Txt("xBairro", g.xBairro),
        Int("cMun", g.cMun),
        Txt("xMun", g.xMun),
        Txt("UF", g.UF),
        Int("CEP", g.CEP).SoLeitura(),
        Int("cPais", g.cPais, "1058").Tambem(L("PaisCod")).SoLeitura(),
        Txt("xPais", g.xPais).Tambem(L("Pais")).Padrao(L("BRASIL")).SoLeitura(),
        Txt("Fone", g.fone).SoLeitura(),
        Txt("Email", g.Email).SoLeitura(),
        Txt("IE", g.IE).SoLeitura(),
    };
}
} // namespace

TCamposIni CamposLocalIni(TLocal<TRetirada>& g) {
    return CamposDoLocalIni(g);
}
TCamposIni CamposLocalIni(TLocal<TEntrega>& g) {
    return CamposDoLocalIni(g);
}

} // namespace qelt::fiscal::nfe
