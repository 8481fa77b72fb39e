#pragma once
#include "fiscal/core/xml/Leitor.h"
#include "fiscal/cte/CTe.h"

#include <QDateTime>
#include <QString>
#include <initializer_list>

namespace qelt::fiscal::cte {

// Reads the text of a CT-e, CT-e OS, GTV-e or simplified CT-e (layouts 2.00 to 4.00, issued
// or processed) into the model by tag text, the reverse of TCTeW. It is tolerant: it never
// validates, absent groups leave the model as it was, absent fields give empty values and
// codes outside their tables give the table's first member. It stops at an infCte without a
// usable Id or versao, at conversion errors (dates, times) and at a number that is not one or
// does not fit its field, keeping what it read before.
class TCTeR {
public:
    explicit TCTeR(TCTe& AOwner) : CTe(AOwner) {}
    TCTeR(const TCTeR&) = delete;
    TCTeR& operator=(const TCTeR&) = delete;

    TLeitor Leitor;
    TCTe& CTe;
    TVersaoCTe VersaoDF = ve200;
    // A document has the groups its kind requires (vPrest); false reads a fragment of one.
    bool ExigirGrupos = true;

    // Reads Leitor.Arquivo into CTe; true, or raises.
    bool LerXml();

private:
    bool V2() const { return VersaoDF == ve200; }

    // The item-th group `tag` inside the group kept at level nivel - 1; it becomes the
    // current group and the text of level nivel.
    bool Abrir(int nivel, const char* tag, int item = 1);
    void Voltar(int nivel) { Leitor.Grupo = Leitor.Nivel(nivel); }

    // Fields of the current group (the first element of the name, in any letter case).
    QString Str(const char* tag) const;
    QString Esp(const char* tag) const;
    int Int(const char* tag) const;
    int IntEstrito(const char* tag) const; // raises on an empty or non-numeric text
    double Dec(const char* tag) const;
    [[noreturn]] static void NumeroInvalido(const char* tag, const QString& conteudo);
    QDateTime Dat(const char* tag) const;
    QDateTime DatHor(const char* tag) const;
    QDateTime Hor(const char* tag) const;
    QString CNPJCPF(const char* parada = nullptr) const;
    // Fields the layout requires in the current group `grupo`: a missing one would read as 0
    // or empty. Fragments are not checked.
    void ExigirCampos(const char* grupo, std::initializer_list<const char*> tags) const;

    void LerIdentificacao();
    void LerIde();
    void LerTomadoresIde();

    // Header groups.
    void LerCompl();
    void LerEntrega();
    void LerEmit();
    void LerToma();
    void LerRem();
    void LerExped();
    void LerReceb();
    void LerDest();
    // The street, number, district, city and state every address form shares.
    template <typename E> void LerLogradouro(E& e) {
        e.xLgr = Str("xLgr");
        e.nro = Str("nro");
        e.xCpl = Str("xCpl");
        e.xBairro = Str("xBairro");
        e.cMun = Int("cMun");
        e.xMun = Str("xMun");
        e.CEP = Int("CEP");
        e.UF = Str("UF");
    }
    // The top-level party group `tag`: its document and name (only before `parada` when
    // given), IE, phone and e-mail. False when absent.
    template <typename P> bool LerParte(const char* tag, P& p, const char* parada = nullptr) {
        if (!Abrir(1, tag)) return false;
        const QString ate = parada ? QString::fromLatin1(parada) : QString();
        p.CNPJCPF = Leitor.rCampoCNPJCPF(ate);
        p.xNome = Leitor.rCampo(tcStr, QStringLiteral("xNome"), ate).toString();
        p.IE = Str("IE");
        p.fone = Str("fone");
        p.email = Str("email");
        return true;
    }
    void LerEndereco(TEndereco& e);
    void LerEnderEmit(TEnderEmit& e);
    // The tax relief fields the ICMS groups share.
    template <typename G> void LerDesoneracao(G& g) {
        g.vICMSDeson = Dec("vICMSDeson");
        g.cBenef = Str("cBenef");
    }
    void LerVPrest();
    void LerComp(int nivel, TCompCollection& lista);
    void LerImp();
    void LerICMS();

    // Normal body, complement and annulment.
    void LerInfCTeNorm();
    void LerInfCarga(int nivel, TInfCarga& c);
    void LerInfNF(int nivel);
    void LerInfNFe(int nivel, TInfNFeCollection& lista);
    void LerInfOutros(int nivel);
    template <typename Item> void LerUnidades(int nivel, Item& doc);
    void LerUnidadesCarga(int nivel, TinfUnidCargaCollection& lista);
    void LerDocAnt();
    void LerPeri(int nivel, TPeriCollection& lista);
    void LerCobr(int nivel, TCobr& c);
    void LerInfCteSub(int nivel, TInfCteSub& s);
    void LerInfCteComp();
    void LerInfCteAnu();

    // Modal groups, looked up inside the group kept at level nivel - 1.
    void LerRodo(int nivel, TRodo& r);
    void LerRodoOS(int nivel);
    void LerAereo(int nivel, TAereo& a);
    void LerAquav(int nivel, TAquav& a);
    void LerFerrov(int nivel);
    void LerFerroEnv(int nivel, TFerrov& f);
    void LerDuto(int nivel);
    void LerMultimodal(int nivel);

    // GTV-e and simplified CT-e groups.
    void LerEnderecoGTVe(const char* tag, TEnderEmit& e);
    void LerDetGTV();
    void LerDet();
    void LerInfModalSimp();
    void LerTotal();

    // Closing groups.
    void LerAutXML();
    void LerInfRespTec();
    void LerInfSolicNFF();
    void LerInfPAA();
    void LerInfCTeSupl();
    void LerAssinatura();
    void LerProtCTe();

    void SequenciaCTe();
    void SequenciaCTeOS();
    void SequenciaSimp();
    void SequenciaGTVe();
};

} // namespace qelt::fiscal::cte
