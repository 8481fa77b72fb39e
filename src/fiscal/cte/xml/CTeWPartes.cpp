// The issuer and the parties (takers, sender, shipper, receiver, recipient), and the
// municipality normalisation their addresses run through.
#include "fiscal/core/documentos/DFeUtil.h"
#include "fiscal/core/xml/GeradorTexto.h"
#include "fiscal/cte/xml/CTeW.h"
#include "fiscal/cte/xml/TextosCTeW.h"

namespace qelt::fiscal::cte {

using namespace escritacte;

namespace {

// Writes the issuer and the parties of the document. The party methods open a group and pass a
// TParte, which holds references to the data and the ids of its fields, to EscreverParte, which
// writes identity, address and e-mail in one common layout. The issuer has its own writer, but
// both paths send their municipality through NormatizarMunicipio, which changes local copies. In
// the test environment the real name of a party can give way to one of two fixed texts.
const char* const kHomologacao1 = "CTE EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";
const char* const kHomologacao2 = "CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL";

} // namespace

// One party as the pattern writes it: its values and the ids of its table row.
struct TCTeW::TParte {
    // The references point into the document, so building a TParte in the call copies no text, and
    // it must not outlive the data it was made from.
    const QString& CNPJCPF;
    const QString& IE;
    const QString& xNome;
    const QString* xFant;
    const QString& fone;
    const QString* ISUF;
    // Not const, because EscreverParte fills in a missing country code in the document itself.
    TEndereco& ender;
    const QString& email;
    const char* tagEnder;
    int idCNPJ; // CPF id + 1, IE, xNome, xFant and fone ids follow from the table
    int idIE;
    int idNome;
    int idFone;
    int idEnder; // the address group; its ten fields follow
    int idEmail;
    const char* nomeHomologacao; // the name written in its place in the test environment, or none
};

// Null outside taHomologacao tells EscreverParte to keep the real name. In ve400 the text starts
// with CTE, in other versions with CT-E.
const char* TCTeW::NomeHomologacao() const {
    if (CTe.ide.tpAmb != taHomologacao) return nullptr;
    return VersaoDF == ve400 ? kHomologacao1 : kHomologacao2;
}

// The foreign case comes first and does not depend on Opcoes.NormatizarMunicipios; that option
// governs just the lookups. The arguments can be overwritten, so callers pass copies.
void TCTeW::NormatizarMunicipio(int& cMun, QString& xMun, QString& UF, int cPais) const {
    if (cPais != 1058 && cPais != 0) {
        cMun = 9999999;
        xMun = S("EXTERIOR");
        UF = S("EX");
        return;
    }
    if (!Opcoes.NormatizarMunicipios) return;
    // Fills whichever half is missing. Code 0 is looked up by name and UF; a code with an empty
    // name is looked up by code. The name EXTERIOR or the code 9999999 marks a place abroad and is
    // left alone, and when both halves are filled nothing is looked up.
    if (cMun == 0 && xMun != QLatin1String("EXTERIOR"))
        cMun = BuscarCodigoMunicipio(xMun, UF, Opcoes.PathArquivoMunicipios);
    else if (xMun.isEmpty() && cMun != 9999999)
        BuscarMunicipioPorCodigo(cMun, UF, Opcoes.PathArquivoMunicipios, xMun, true);
}

void TCTeW::EscreverEmit() {
    const TEmit& e = CTe.Emit;
    const TEnderEmit& d = e.enderEmit;
    Grupo(S("emit"), S("#097"));
    // Layout 4.00 lets a person issue a CT-e or a simplified CT-e, with or without an IE.
    const bool pessoa = VersaoDF == ve400 && (ModeloDF == moCTe || ModeloDF == moCTeSimp) &&
                        SomenteDigitos(TrimControle(e.CNPJ)).size() == 11;
    // Eleven digits in the CNPJ field mark the issuer as a person, so the same value is written as
    // CPF under the same id.
    if (pessoa)
        Gerador.wCampoCPF(S("#098"), TrimControle(e.CNPJ), 1058, true);
    else
        CNPJ(S("#098"), e.CNPJ);
    // For a person the IE is optional, and an empty one skips the check; one that is filled is
    // still checked against the UF when ValidarInscricoes is on.
    Campos({
        {"#099", "IE", tcStr, 2, 14, pessoa ? 0 : 1, SomenteDigitos(e.IE), "Inscrição Estadual", true,
         Opcoes.ValidarInscricoes && !(pessoa && e.IE.isEmpty()) && !ValidarIE(e.IE, d.UF)},
        {"#100", "IEST", tcStr, 2, 14, 0, SomenteDigitos(e.IEST),
         "Inscrição Estadual do Substituto tributário", CTeNormal() && !V2()},
        {"#101", "xNome", tcStr, 2, 60, 1, e.xNome, "Razão social ou Nome"},
        {"#102", "xFant", tcStr, 2, 60, 0, e.xFant, "Nome fantasia"},
    });
    int cMun = d.cMun;
    QString xMun = d.xMun, UF = d.UF;
    NormatizarMunicipio(cMun, xMun, UF, 1058);
    Grupo(S("enderEmit"), S("#102"));
    Campos({
        {"#103", "xLgr", tcStr, 2, 60, 1, d.xLgr, "Logradouro"},
        {"#104", "nro", tcStr, 1, 60, 1, d.nro, "Número do Logradouro"},
        {"#105", "xCpl", tcStr, 1, 60, 0, d.xCpl, "Complemento"},
        {"#106", "xBairro", tcStr, 2, 60, 1, d.xBairro, "Bairro"},
        {"#107", "cMun", tcInt, 7, 7, 1, cMun, "Código IBGE do município", true,
         !ValidarCodigoMunicipio(d.cMun)},
        {"#108", "xMun", tcStr, 2, 60, 1, xMun, "Nome do município"},
        {"#109", "CEP", tcInt, 8, 8, 0, d.CEP, "CEP"},
        {"#110", "UF", tcStr, 2, 2, 1, UF, "Sigla da UF", true, !ValidarUF(UF)},
        {"#111", "fone", tcStr, 7, 12, 0, SomenteDigitos(d.fone), "Telefone"},
    });
    Fecha(S("enderEmit"));
    Campos({{"#", "CRT", tcStr, 1, 1, VersaoDF == ve400 ? 1 : 0, CRTCTeToStr(e.CRT),
             "Código do Regime Tributário", !GTVe()}});
    Fecha(S("emit"));
}

void TCTeW::EscreverParte(const TParte& p) {
    // Stored back into the document, so that a country left at 0 counts as 1058 here, in
    // NormatizarMunicipio and in the cPais field.
    if (p.ender.cPais == 0) p.ender.cPais = 1058;
    // For a party abroad, fourteen zeros are written as CNPJ and whatever CNPJCPF holds is
    // ignored.
    if (p.ender.cPais == 1058)
        CNPJCPF(IdCampo(p.idCNPJ), IdCampo(p.idCNPJ + 1), p.CNPJCPF);
    else
        Gerador.wCampo(tcStr, IdCampo(p.idCNPJ), S("CNPJ"), 0, 14, 1, S("00000000000000"), S("CNPJ(MF)"));

    // ISENTO has no digits, so SomenteDigitos would empty it; the word is recognised first and
    // written as it stands.
    const bool isento = TrimControle(p.IE) == QLatin1String("ISENTO");
    const QString* ISUF = p.ISUF;
    // xFant and ISUF carry a condition, so a null pointer leaves the element out. That also keeps
    // idNome + 1 from clashing for exped, receb and dest, whose fone already takes that number.
    Campos({
        {IdCampo(p.idIE), "IE", tcStr, 0, 14, isento ? 1 : 0, isento ? S("ISENTO") : SomenteDigitos(p.IE),
         "Inscrição Estadual", true, Opcoes.ValidarInscricoes && !ValidarIE(p.IE, p.ender.UF)},
        {IdCampo(p.idNome), "xNome", tcStr, 2, 60, 1, p.nomeHomologacao ? S(p.nomeHomologacao) : p.xNome,
         "Razão social ou Nome"},
        {IdCampo(p.idNome + 1), "xFant", tcStr, 2, 60, 0, p.xFant ? *p.xFant : QString(), "Nome fantasia",
         p.xFant != nullptr},
        {IdCampo(p.idFone), "fone", tcStr, 7, 12, 0, SomenteDigitos(p.fone), "Telefone"},
        {"#184", "ISUF", tcStr, 8, 9, 0, ISUF ? *ISUF : QString(), "Inscrição na SUFRAMA", ISUF != nullptr,
         ISUF && Opcoes.ValidarInscricoes && !TrimControle(*ISUF).isEmpty() && !ValidarSUFRAMA(*ISUF)},
    });

    TEndereco& d = p.ender;
    int cMun = d.cMun;
    QString xMun = d.xMun, UF = d.UF;
    NormatizarMunicipio(cMun, xMun, UF, d.cPais);
    // For rem, idEnder 119 gives 120 to 129 to the ten fields, so the e-mail can take 130.
    const int b = p.idEnder + 1;
    Grupo(S(p.tagEnder), IdCampo(p.idEnder));
    Campos({
        {IdCampo(b), "xLgr", tcStr, 2, 255, 1, d.xLgr, "Logradouro"},
        {IdCampo(b + 1), "nro", tcStr, 1, 60, 1, d.nro, "Número do Logradouro"},
        {IdCampo(b + 2), "xCpl", tcStr, 1, 60, 0, d.xCpl, "Complemento"},
        {IdCampo(b + 3), "xBairro", tcStr, 2, 60, 1, d.xBairro, "Bairro"},
        {IdCampo(b + 4), "cMun", tcInt, 7, 7, 1, cMun, "Código IBGE do município", true,
         !ValidarCodigoMunicipio(d.cMun)},
        {IdCampo(b + 5), "xMun", tcStr, 2, 60, 1, xMun, "Nome do município"},
        {IdCampo(b + 6), "CEP", tcInt, 8, 8, 0, d.CEP, "CEP"},
        {IdCampo(b + 7), "UF", tcStr, 2, 2, 1, UF, "Sigla da UF", true, !ValidarUF(UF)},
        {IdCampo(b + 8), "cPais", tcInt, 4, 4, 0, d.cPais, "Código do País"},
        {IdCampo(b + 9), "xPais", tcStr, 2, 60, 0, d.xPais, "Nome do País"},
    });
    Fecha(S(p.tagEnder));
    Campos({{IdCampo(p.idEmail), "email", tcStr, 1, 60, 0, p.email, "Endereço de E-mail"}});
}

void TCTeW::EscreverTomaParte(bool outro) {
    // For ide.toma4 just EscreverParte runs: this method opens no group around it and does not
    // test whether it is filled.
    if (outro) {
        TToma4& t = CTe.ide.toma4;
        EscreverParte({t.CNPJCPF, t.IE, t.xNome, &t.xFant, t.fone, nullptr, t.enderToma, t.email, "enderToma",
                       39, 41, 42, 44, 45, 56, nullptr});
        return;
    }
    TToma& t = CTe.toma;
    if (TrimControle(t.IE).isEmpty() && TrimControle(t.xNome).isEmpty()) return;
    Grupo(S("toma"), S("#063"));
    if (Simp())
        Campos({
            {"#036", "toma", tcStr, 1, 1, 1, TpTomadorToStr(t.Toma), "Tomador do Serviço"},
            {"#035", "indIEToma", tcStr, 1, 1, 1, IndIEDestToStr(t.indIEToma),
             "Indicador de I.E. do tomador"},
        });
    // Just the simplified CT-e replaces the taker's name in the test environment, and it uses the
    // first text whatever VersaoDF is; other models keep the real name.
    const char* homologacao = Simp() && CTe.ide.tpAmb == taHomologacao ? kHomologacao1 : nullptr;
    EscreverParte({t.CNPJCPF, t.IE, t.xNome, &t.xFant, t.fone, nullptr, t.enderToma, t.email, "enderToma", 64,
                   67, 68, 70, 71, 82, homologacao});
    Fecha(S("toma"));
}

void TCTeW::EscreverRem() {
    TRem& r = CTe.rem;
    // Either a CNPJCPF or a name is enough to write the party; blanks do not count. EscreverExped,
    // EscreverReceb and EscreverDest use the same rule.
    if (TrimControle(r.CNPJCPF).isEmpty() && TrimControle(r.xNome).isEmpty()) return;
    Grupo(S("rem"), S("#112"));
    EscreverParte({r.CNPJCPF, r.IE, r.xNome, &r.xFant, r.fone, nullptr, r.enderReme, r.email, "enderReme",
                   113, 115, 116, 118, 119, 130, NomeHomologacao()});
    Fecha(S("rem"));
}

void TCTeW::EscreverExped() {
    TExped& x = CTe.exped;
    if (TrimControle(x.CNPJCPF).isEmpty() && TrimControle(x.xNome).isEmpty()) return;
    Grupo(S("exped"), S("#142"));
    EscreverParte({x.CNPJCPF, x.IE, x.xNome, nullptr, x.fone, nullptr, x.enderExped, x.email, "enderExped",
                   143, 145, 146, 147, 148, 159, NomeHomologacao()});
    Fecha(S("exped"));
}

void TCTeW::EscreverReceb() {
    TReceb& x = CTe.receb;
    if (TrimControle(x.CNPJCPF).isEmpty() && TrimControle(x.xNome).isEmpty()) return;
    Grupo(S("receb"), S("#160"));
    EscreverParte({x.CNPJCPF, x.IE, x.xNome, nullptr, x.fone, nullptr, x.enderReceb, x.email, "enderReceb",
                   161, 163, 164, 165, 166, 177, NomeHomologacao()});
    Fecha(S("receb"));
}

void TCTeW::EscreverDest() {
    TDest& x = CTe.dest;
    if (TrimControle(x.CNPJCPF).isEmpty() && TrimControle(x.xNome).isEmpty()) return;
    Grupo(S("dest"), S("#178"));
    // Passes ISUF, unlike the other parties; it has the fixed id 184, between fone at 183 and the
    // address at 185.
    EscreverParte({x.CNPJCPF, x.IE, x.xNome, nullptr, x.fone, &x.ISUF, x.enderDest, x.email, "enderDest", 179,
                   181, 182, 183, 185, 196, NomeHomologacao()});
    Fecha(S("dest"));
}

} // namespace qelt::fiscal::cte
