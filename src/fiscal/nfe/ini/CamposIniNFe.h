#pragma once
#include "fiscal/nfe/campos/CampoNFe.h"
#include "fiscal/nfe/ini/CamposIni.h"

// The INI keys of a group, made from its table of fields (CampoNFe.h): each row the INI
// takes, under its tag or the key it names, read and written through its member.
namespace qelt::fiscal::nfe {

template <class G> TCampoIni CampoIniNFe(const TCampoNFe<G>& c, G& g) {
    const QString chave = c.ChaveIni();
    return std::visit(
        [&](const auto& m) -> TCampoIni {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, TCodigoNFe<G>>) {
                TCampoIni r;
                r.chave = chave;
                r.atribuir = [&g, m](const QString& v) { m.atribuir(g, v); };
                r.texto = [&g, m] { return m.texto(g); };
                return r;
            } else if constexpr (std::is_same_v<M, QString G::*>) {
                return TextoIni(chave, g.*m);
            } else if constexpr (std::is_same_v<M, int G::*>) {
                return InteiroCampoIni(chave, g.*m);
            } else if constexpr (std::is_same_v<M, double G::*>) {
                // a unit price or a quantity of ten decimals keeps them all: four would
                // change the note read back
                return DecimalCampoIni(chave, g.*m, c.tipo == tcUnitarioNFe || c.tipo == tcDe10);
            } else {
                // only a plain date goes without its time
                return c.tipo == tcDat ? DataCampoIni(chave, g.*m) : DataHoraCampoIni(chave, g.*m);
            }
        },
        c.membro);
}

template <class G> TCamposIni CamposIniNFe(const TTabelaNFe<G>& tabela, G& g) {
    TCamposIni r;
    for (const auto& c : tabela)
        if (c.uso & ucIni) {
            // one key per tag: the rows of other versions name the same member
            const QString chave = c.ChaveIni();
            bool repetida = false;
            for (const TCampoIni& f : r)
                repetida = repetida || f.chave == chave;
            if (!repetida) r.push_back(CampoIniNFe(c, g));
            // the files are of the current layout: its row says whether the key is required
            if (c.versoes.Contem(4.00))
                for (TCampoIni& f : r)
                    if (f.chave == chave) f.obrigatoria = c.oc == 1;
        }
    return r;
}

// The key of that name in a section's list, to give it what only the INI has (older names,
// a default); raises when the table gave no such key.
TCampoIni& CampoIniDe(TCamposIni& campos, QStringView chave);

// Rebinds an integer key so that its default also fills a value present but empty, and the
// value is no wider than `digitos` digits (0: an int).
TCampoIni& InteiroPadraoIni(TCamposIni& campos, QStringView chave, int& campo, const char* padrao,
                            int digitos = 0);

// One section's keys from the lists given, in their order.
inline TCamposIni JuntarCamposIni(std::initializer_list<TCamposIni> partes) {
    return JuntarListas(partes);
}

// The older names of a section's keys, asked after the key.
struct TNomeAntigoIni {
    const char16_t* chave;
    const char* antigo;
};
void NomesAntigosIni(TCamposIni& campos, std::initializer_list<TNomeAntigoIni> nomes);

// The keys of a table whose every value keeps its full precision, where the walk keeps four
// places.
template <class G> TCamposIni CamposIniValorCheio(const TTabelaNFe<G>& tabela, G& g) {
    TCamposIni r = CamposIniNFe(tabela, g);
    for (const auto& c : tabela)
        if (const auto* m = std::get_if<double G::*>(&c.membro); m && (c.uso & ucIni))
            CampoIniDe(r, c.ChaveIni()) = DecimalCampoIni(c.ChaveIni(), g.**m, true);
    return r;
}

} // namespace qelt::fiscal::nfe
