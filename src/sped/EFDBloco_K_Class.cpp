/*
 * Writes block K in three stages: the New methods build the register tree, WriteRegistroK001
 * checks and writes it, and WriteRegistroK990 closes it with the line total. Two tables built on
 * first use drive the output: Regras holds the conditions that refuse a register, and Leiautes
 * holds the columns of each register by version and period. Confere applies the first, MontaLinha
 * and EscreveLista the second. The line total and the counters accumulate, so LimpaRegistros has
 * to run before the same object writes again. A broken rule throws and leaves the block partly
 * written.
 */
#include "sped/EFDBloco_K_Class.h"

#include "sped/EFDBloco_0_Class.h"

#include <variant>

namespace qelt::sped {

namespace bloco_k {

// What the checks of a register see: its K100, the order a consumption belongs to and the
// file's period.
struct TContextoK {
    // Borrowed for the length of one WriteRegistroK100 call, which sets it before the first check.
    // Several rules dereference it without a test, so it must not be null when Confere runs.
    const TRegistroK100* k100 = nullptr;
    // Set only while the K235 of one order are checked and null otherwise, which is why the K235
    // rule tests it first.
    const TRegistroK230* k230 = nullptr;
    // Both stay null when the block has no Bloco_0. A null QDate sorts before a valid one, so a
    // K100 with a real start date is then later than fimEFD and is refused.
    QDate iniEFD, fimEFD;
};

// A plain function pointer, so the lambdas of the table cannot capture: what a rule needs must
// come from the register or from TContextoK. TCondicaoK has to list a type exactly once before
// Confere can be called with it, because std::get_if does not compile for a type that is absent or
// repeated. K270 and K215, for example, have no rules and are absent.
template <class R> using TViolacaoK = bool (*)(const R&, const TContextoK&);
using TCondicaoK =
    std::variant<TViolacaoK<TRegistroK100>, TViolacaoK<TRegistroK200>, TViolacaoK<TRegistroK210>,
                 TViolacaoK<TRegistroK220>, TViolacaoK<TRegistroK230>, TViolacaoK<TRegistroK235>,
                 TViolacaoK<TRegistroK250>, TViolacaoK<TRegistroK260>, TViolacaoK<TRegistroK280>,
                 TViolacaoK<TRegistroK290>, TViolacaoK<TRegistroK291>, TViolacaoK<TRegistroK292>,
                 TViolacaoK<TRegistroK300>, TViolacaoK<TRegistroK301>, TViolacaoK<TRegistroK302>>;

// One rule of the block: the register, when it is broken, the message, and whether it is
// raised as the component's own exception (the order checks) or as a plain one.
struct TRegraK {
    const char* registro;
    // The type held here alone decides which register the rule applies to.
    TCondicaoK viola;
    const char* mensagem;
    bool fiscal = false;
};

// Both limits count as inside: for a K100 of 1 to 31 January, 31 January passes and 1 February is
// outside. A null date sorts before DT_INI, so a missing date is outside too.
bool Fora(const QDate& d, const TRegistroK100& k100) {
    return d < k100.DT_INI || d > k100.DT_FIN;
}
// A start date is needed once the order has a number or an end date. COD_DOC_OP is not trimmed, so
// blanks count as a number.
template <class R> bool SemInicioOP(const R& r, const TContextoK&) {
    return (!r.COD_DOC_OP.isEmpty() || r.DT_FIN_OP.isValid()) && !r.DT_INI_OP.isValid();
}
// Together with SemInicioOP this accepts two shapes only: all three fields empty, or number and
// start both present with the end optional.
template <class R> bool SemDocumentoOP(const R& r, const TContextoK&) {
    return (r.DT_INI_OP.isValid() || r.DT_FIN_OP.isValid()) && r.COD_DOC_OP.isEmpty();
}
// Zero is refused as well as negatives, so a record whose QTD was left at its default stops the
// writing.
template <class R> bool SemQuantidade(const R& r, const TContextoK&) {
    return r.QTD <= 0;
}

const char* const kForaDoPeriodoK100 =
    "A data deve estar compreendida no período informado nos campos DT_INI e DT_FIN do Registro K100";
const char* const kInicioOP =
    "O campo DT_INI_OP será obrigatório conforme informação do campo COD_DOC_OP ou DT_FIN_OP";
const char* const kDocumentoOP =
    "O campo COD_DOC_OP será obrigatório conforme informação do campo DT_INI_OP ou DT_FIN_OP";

// Within one register type the order of the table decides which message is raised, since Confere
// stops at the first broken rule; the order between types has no effect. A K210 with nothing but
// DT_FIN_OS, for example, is reported for its missing start date.
const std::vector<TRegraK>& Regras() {
    using C = TContextoK;
    static const std::vector<TRegraK> regras = {
        {"K100", TViolacaoK<TRegistroK100>([](const TRegistroK100& r, const C& c) {
             // The limits are inclusive: in a file for 1 to 31 March, a K100 starting on 1 March
             // passes and one starting on 28 February is refused.
             return r.DT_INI < c.iniEFD || r.DT_INI > c.fimEFD;
         }),
         "A data inicial está fora do periodo do EFD!"},
        {"K100", TViolacaoK<TRegistroK100>([](const TRegistroK100& r, const C& c) {
             return r.DT_FIN < c.iniEFD || r.DT_FIN > c.fimEFD;
         }),
         "A data final está fora do periodo do EFD!"},
        {"K200", TViolacaoK<TRegistroK200>([](const TRegistroK200& r, const C& c) {
             // An exact match, not a range: with a K100 ending on 31 March, a stock dated 30 March
             // is refused, and so is one with no date.
             return r.DT_EST != c.k100->DT_FIN;
         }),
         "A data do estoque deve ser igual à data final do período de apuração – campo DT_FIN do Registro "
         "K100"},
        {"K200", TViolacaoK<TRegistroK200>([](const TRegistroK200& r, const C&) {
             // Trimmed first, so a code made of blanks does not meet the requirement.
             return r.IND_EST != estPropInformantePoder && r.COD_PART.trimmed().isEmpty();
         }),
         "O campo COD_PART será obrigatório conforme informação do campo IND_EST"},
        {"K210", TViolacaoK<TRegistroK210>([](const TRegistroK210& r, const C&) {
             return (!r.COD_DOC_OS.isEmpty() || r.DT_FIN_OS.isValid()) && !r.DT_INI_OS.isValid();
         }),
         "O campo DT_INI_OS será obrigatório quando informado o campo COD_DOC_OS ou DT_FIN_OS", true},
        {"K210", TViolacaoK<TRegistroK210>([](const TRegistroK210& r, const C&) {
             // An end date without a start is already caught by the rule above, so testing the
             // start alone covers every order that has a date.
             return r.DT_INI_OS.isValid() && r.COD_DOC_OS.isEmpty();
         }),
         "O campo COD_DOC_OS será obrigatório quando informado o campo DT_INI_OS.", true},
        {"K210", TViolacaoK<TRegistroK210>([](const TRegistroK210& r, const C& c) {
             // A start before the K100 period is accepted, as the order may have been opened in an
             // earlier one; only a start after its end is refused.
             return !r.COD_DOC_OS.isEmpty() && r.DT_INI_OS > c.k100->DT_FIN;
         }),
         "O campo DT_INI_OS deve ser menor ou igual a DT_FIN do registro K100.", true},
        // an order still open has no end date: only an end outside the period is refused
        {"K210", TViolacaoK<TRegistroK210>([](const TRegistroK210& r, const C& c) {
             return !r.COD_DOC_OS.isEmpty() && r.DT_FIN_OS.isValid() && Fora(r.DT_FIN_OS, *c.k100);
         }),
         "O campo DT_FIN_OS deve estar compreendido no período de apuração do Registro K100", true},
        {"K210", TViolacaoK<TRegistroK210>([](const TRegistroK210& r, const C&) {
             // The validity test keeps open orders acceptable: a null end date would otherwise
             // compare as earlier than the start.
             return r.DT_FIN_OS.isValid() && r.DT_FIN_OS < r.DT_INI_OS;
         }),
         "O campo DT_INI_OS não pode ser maior do que o campo DT_FIN_OS", true},
        {"K220", TViolacaoK<TRegistroK220>([](const TRegistroK220& r, const C& c) {
             return Fora(r.DT_MOV, *c.k100);
         }),
         kForaDoPeriodoK100},
        {"K230", TViolacaoK<TRegistroK230>(SemInicioOP<TRegistroK230>), kInicioOP},
        {"K230", TViolacaoK<TRegistroK230>(SemDocumentoOP<TRegistroK230>), kDocumentoOP},
        {"K235", TViolacaoK<TRegistroK235>([](const TRegistroK235& r, const C& c) {
             // An order without DT_INI_OP lets its consumptions through, since a null date is
             // never later than DT_SAIDA.
             return c.k230 && c.k230->DT_INI_OP > r.DT_SAIDA;
         }),
         "A data de saída deve ser igual ou posterior ao início da produção, informado em DT_INI_OP do "
         "Registro "
         "K230"},
        {"K250", TViolacaoK<TRegistroK250>([](const TRegistroK250& r, const C& c) {
             return Fora(r.DT_PROD, *c.k100);
         }),
         kForaDoPeriodoK100},
        {"K260", TViolacaoK<TRegistroK260>([](const TRegistroK260& r, const C& c) {
             // Only the upper limit is tested, so an exit from before the period is accepted.
             return r.DT_SAIDA > c.k100->DT_FIN;
         }),
         "A data de saída deve ser menor ou igual a DT_FIN do Registro K100"},
        {"K280", TViolacaoK<TRegistroK280>([](const TRegistroK280& r, const C& c) {
             // Strictly earlier: with DT_INI on 1 March, a correction of the stock of 28 February
             // passes and one dated 1 March is refused.
             return r.DT_EST >= c.k100->DT_INI;
         }),
         "A data do estoque que está sendo corrigido deve ser anterior à data informada no campo DT_INI do "
         "Registro K100"},
        {"K290", TViolacaoK<TRegistroK290>(SemInicioOP<TRegistroK290>), kInicioOP},
        {"K290", TViolacaoK<TRegistroK290>(SemDocumentoOP<TRegistroK290>), kDocumentoOP},
        {"K291", TViolacaoK<TRegistroK291>(SemQuantidade<TRegistroK291>),
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K291"},
        {"K292", TViolacaoK<TRegistroK292>(SemQuantidade<TRegistroK292>),
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K292"},
        {"K300", TViolacaoK<TRegistroK300>([](const TRegistroK300& r, const C& c) {
             return Fora(r.DT_PROD, *c.k100);
         }),
         kForaDoPeriodoK100},
        {"K301", TViolacaoK<TRegistroK301>(SemQuantidade<TRegistroK301>),
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K301"},
        {"K302", TViolacaoK<TRegistroK302>(SemQuantidade<TRegistroK302>),
         "Não é admitida quantidade negativa, valor deve ser maior que zero, informado em QTD do Registro "
         "K302"},
    };
    return regras;
}

// The first rule of the register's type that it breaks stops the writing.
template <class R> void Confere(const R& r, const TContextoK& c) {
    for (const TRegraK& regra : Regras()) {
        // Null when the rule belongs to another register type, which is how one table serves them
        // all.
        const auto* viola = std::get_if<TViolacaoK<R>>(&regra.viola);
        if (!viola || !(*viola)(r, c)) continue;
        // The messages are narrow literals with accented letters, hence the explicit UTF-8
        // conversion.
        const QString msg = QString::fromUtf8(regra.mensagem);
        // The two exception types let a caller catch the K210 violations, the ones marked fiscal,
        // apart from the rest.
        if (regra.fiscal) throw EVizeSPEDFiscalException(msg);
        throw qelt::Exception(msg);
    }
}

// One layout for each register between K001 and K990, which are written by EscreveAbertura and
// EscreveFechamento instead. A register added here also has to be added to Contadores and
// CamposDosRegistros, which list them by hand.
struct TLeiautesK {
    TLayoutEFD<TRegistroK010> K010;
    TLayoutEFD<TRegistroK100> K100;
    TLayoutEFD<TRegistroK200> K200;
    TLayoutEFD<TRegistroK210> K210;
    TLayoutEFD<TRegistroK215> K215;
    TLayoutEFD<TRegistroK220> K220;
    TLayoutEFD<TRegistroK230> K230;
    TLayoutEFD<TRegistroK235> K235;
    TLayoutEFD<TRegistroK250> K250;
    TLayoutEFD<TRegistroK255> K255;
    TLayoutEFD<TRegistroK260> K260;
    TLayoutEFD<TRegistroK265> K265;
    TLayoutEFD<TRegistroK270> K270;
    TLayoutEFD<TRegistroK275> K275;
    TLayoutEFD<TRegistroK280> K280;
    TLayoutEFD<TRegistroK290> K290;
    TLayoutEFD<TRegistroK291> K291;
    TLayoutEFD<TRegistroK292> K292;
    TLayoutEFD<TRegistroK300> K300;
    TLayoutEFD<TRegistroK301> K301;
    TLayoutEFD<TRegistroK302> K302;
};

// A register's rows, with each quantity written with three decimals before layout 013 and six
// from it on.
template <class R> class TCamposK {
public:
    // Columns keep the order of the calls. Returning the object lets a chain start on a temporary.
    TCamposK& operator<<(TCampoEFD<R> c) {
        FCampos.push_back(std::move(c));
        return *this;
    }
    // Adds two rows of the same name with opposite version conditions, so that one of them
    // applies: 2.5 gets three decimals up to vlVersao111 and six from vlVersao112 on. With nulo,
    // both rows are built by DecNulo instead of Dec.
    TCamposK& Qtd(const char* n, double R::*m, bool nulo = false) {
        FCampos.push_back((nulo ? DecNulo<R>(n, m, 3) : Dec<R>(n, m, 3)).Se(AteVersao(vlVersao111)));
        FCampos.push_back((nulo ? DecNulo<R>(n, m, 6) : Dec<R>(n, m, 6)).Se(DesdeVersao(vlVersao112)));
        return *this;
    }
    // Copies the rows, so the layout outlives the temporary builder it came from.
    TLayoutEFD<R> Leiaute(const char* registro) const { return {registro, FCampos}; }

private:
    std::vector<TCampoEFD<R>> FCampos;
};

// R is given explicitly to Txt because COD_ITEM is declared in TItemQtdK: deduced from the member
// pointer, the column would belong to the base type and not fit the layout of R.
template <class R> TLayoutEFD<R> ItemQtd(const char* registro) {
    return (TCamposK<R>() << Txt<R>("COD_ITEM", &R::COD_ITEM)).Qtd("QTD", &R::QTD).Leiaute(registro);
}

TLeiautesK Monta() {
    TLeiautesK l;
    l.K010 = {"K010", {Ord<TRegistroK010>("IND_TP_LEIAUTE", &TRegistroK010::IND_TIPO_LEIAUTE)}};
    l.K100 = {"K100",
              {Dat<TRegistroK100>("DT_INI", &TRegistroK100::DT_INI),
               Dat<TRegistroK100>("DT_FIN", &TRegistroK100::DT_FIN)}};
    {
        using R = TRegistroK200;
        // Built without Qtd, so QTD keeps three decimals under all versions.
        l.K200 = {"K200",
                  {Dat("DT_EST", &R::DT_EST), Txt("COD_ITEM", &R::COD_ITEM), Dec("QTD", &R::QTD, 3),
                   Ord("IND_EST", &R::IND_EST), Txt("COD_PART", &R::COD_PART)}};
    }
    {
        using R = TRegistroK210;
        l.K210 = (TCamposK<R>() << Dat("DT_INI_OS", &R::DT_INI_OS) << Dat("DT_FIN_OS", &R::DT_FIN_OS)
                                << Txt("COD_DOC_OS", &R::COD_DOC_OS) << Txt("COD_ITEM_ORI", &R::COD_ITEM_ORI))
                     .Qtd("QTD_ORI", &R::QTD_ORI)
                     .Leiaute("K210");
    }
    {
        using R = TRegistroK215;
        l.K215 = (TCamposK<R>() << Txt("COD_ITEM_DES", &R::COD_ITEM_DES))
                     .Qtd("QTD_DES", &R::QTD_DES)
                     .Leiaute("K215");
    }
    {
        using R = TRegistroK220;
        TCamposK<R> c;
        c << Dat("DT_MOV", &R::DT_MOV) << Txt("COD_ITEM_ORI", &R::COD_ITEM_ORI)
          << Txt("COD_ITEM_DEST", &R::COD_ITEM_DEST);
        // The column is named QTD_ORI but reads the member QTD.
        c.Qtd("QTD_ORI", &R::QTD);
        // the destination quantity came with the 2018 form
        for (TCondicao cond : {AteVersao(vlVersao111), DesdeVersao(vlVersao112)}) {
            // Adds a start date to the version condition. Qtd cannot be used for this column, as
            // it sets conditions on the version alone.
            cond.iniDesde = QDate(2018, 1, 1);
            // The range that begins at vlVersao100 is the older one and takes three decimals; the
            // other takes six.
            c << Dec("QTD_DEST", &R::QTD_DEST, cond.deVersao == vlVersao100 ? 3 : 6).Se(cond);
        }
        l.K220 = c.Leiaute("K220");
    }
    {
        using R = TRegistroK230;
        l.K230 = (TCamposK<R>() << Dat("DT_INI_OP", &R::DT_INI_OP) << Dat("DT_FIN_OP", &R::DT_FIN_OP)
                                << Txt("COD_DOC_OP", &R::COD_DOC_OP) << Txt("COD_ITEM", &R::COD_ITEM))
                     .Qtd("QTD_ENC", &R::QTD_ENC)
                     .Leiaute("K230");
    }
    {
        using R = TRegistroK235;
        // The operator is called by name to add a column after Qtd: a plain << binds more loosely
        // than the dot, so the final Leiaute would be applied to the column and not to the
        // builder.
        l.K235 = (TCamposK<R>() << Dat("DT_SAIDA", &R::DT_SAIDA) << Txt("COD_ITEM", &R::COD_ITEM))
                     .Qtd("QTD", &R::QTD)
                     .
                     operator<<(Txt("COD_INS_SUBST", &R::COD_INS_SUBST))
                     .Leiaute("K235");
    }
    {
        using R = TRegistroK250;
        l.K250 = (TCamposK<R>() << Dat("DT_PROD", &R::DT_PROD) << Txt("COD_ITEM", &R::COD_ITEM))
                     .Qtd("QTD", &R::QTD)
                     .Leiaute("K250");
    }
    {
        using R = TRegistroK255;
        l.K255 = (TCamposK<R>() << Dat("DT_CONS", &R::DT_CONS) << Txt("COD_ITEM", &R::COD_ITEM))
                     .Qtd("QTD", &R::QTD)
                     .
                     operator<<(Txt("COD_INS_SUBST", &R::COD_INS_SUBST))
                     .Leiaute("K255");
    }
    {
        using R = TRegistroK260;
        l.K260 = (TCamposK<R>() << Txt("COD_OP_OS", &R::COD_OP_OS) << Txt("COD_ITEM", &R::COD_ITEM)
                                << Dat("DT_SAIDA", &R::DT_SAIDA))
                     .Qtd("QTD_SAIDA", &R::QTD_SAIDA)
                     .
                     operator<<(Dat("DT_RET", &R::DT_RET))
                     .Qtd("QTD_RET", &R::QTD_RET)
                     .Leiaute("K260");
    }
    {
        using R = TRegistroK265;
        l.K265 = (TCamposK<R>() << Txt("COD_ITEM", &R::COD_ITEM))
                     .Qtd("QTD_CONS", &R::QTD_CONS)
                     .Qtd("QTD_RET", &R::QTD_RET)
                     .Leiaute("K265");
    }
    {
        using R = TRegistroK270;
        // The trailing true selects DecNulo for the two correction quantities, here and in K275.
        l.K270 = (TCamposK<R>() << Dat("DT_INI_AP", &R::DT_INI_AP) << Dat("DT_FIN_AP", &R::DT_FIN_AP)
                                << Txt("COD_OP_OS", &R::COD_OP_OS) << Txt("COD_ITEM", &R::COD_ITEM))
                     .Qtd("QTD_COR_POS", &R::QTD_COR_POS, true)
                     .Qtd("QTD_COR_NEG", &R::QTD_COR_NEG, true)
                     .
                     operator<<(Txt("ORIGEM", &R::ORIGEM))
                     .Leiaute("K270");
    }
    {
        using R = TRegistroK275;
        l.K275 = (TCamposK<R>() << Txt("COD_ITEM", &R::COD_ITEM))
                     .Qtd("QTD_COR_POS", &R::QTD_COR_POS, true)
                     .Qtd("QTD_COR_NEG", &R::QTD_COR_NEG, true)
                     .
                     operator<<(Txt("COD_INS_SUBST", &R::COD_INS_SUBST))
                     .Leiaute("K275");
    }
    {
        using R = TRegistroK280;
        // Like K200, these quantities have a single row each and stay at three decimals in all
        // versions.
        l.K280 = {"K280",
                  {Dat("DT_EST", &R::DT_EST), Txt("COD_ITEM", &R::COD_ITEM),
                   DecNulo("QTD_COR_POS", &R::QTD_COR_POS, 3), DecNulo("QTD_COR_NEG", &R::QTD_COR_NEG, 3),
                   Ord("IND_EST", &R::IND_EST), Txt("COD_PART", &R::COD_PART)}};
    }
    {
        using R = TRegistroK290;
        l.K290 = {"K290",
                  {Dat("DT_INI_OP", &R::DT_INI_OP), Dat("DT_FIN_OP", &R::DT_FIN_OP),
                   Txt("COD_DOC_OP", &R::COD_DOC_OP)}};
    }
    l.K291 = ItemQtd<TRegistroK291>("K291");
    l.K292 = ItemQtd<TRegistroK292>("K292");
    l.K300 = {"K300", {Dat<TRegistroK300>("DT_PROD", &TRegistroK300::DT_PROD)}};
    l.K301 = ItemQtd<TRegistroK301>("K301");
    l.K302 = ItemQtd<TRegistroK302>("K302");
    return l;
}

// Built once, on the first call, and shared read-only by all TBloco_K objects; the version and
// period are applied later, when a line is assembled.
const TLeiautesK& Leiautes() {
    static const TLeiautesK l = Monta();
    return l;
}

} // namespace bloco_k

TBloco_K::TBloco_K() {
    CriaRegistros();
}

TBloco_K::~TBloco_K() = default;

// Pairs each register code with the member that counts it. CriaRegistros zeroes the counters
// through this list, so one missing here would carry its total into the next file.
const std::vector<TContadorEFD<TBloco_K>>& TBloco_K::Contadores() {
    using B = TBloco_K;
    static const std::vector<TContadorEFD<B>> c = {
        {"K010", &B::FRegistroK010Gravado}, {"K100", &B::RegistroK100Count}, {"K200", &B::RegistroK200Count},
        {"K210", &B::RegistroK210Count},    {"K215", &B::RegistroK215Count}, {"K220", &B::RegistroK220Count},
        {"K230", &B::RegistroK230Count},    {"K235", &B::RegistroK235Count}, {"K250", &B::RegistroK250Count},
        {"K255", &B::RegistroK255Count},    {"K260", &B::RegistroK260Count}, {"K265", &B::RegistroK265Count},
        {"K270", &B::RegistroK270Count},    {"K275", &B::RegistroK275Count}, {"K280", &B::RegistroK280Count},
        {"K290", &B::RegistroK290Count},    {"K291", &B::RegistroK291Count}, {"K292", &B::RegistroK292Count},
        {"K300", &B::RegistroK300Count},    {"K301", &B::RegistroK301Count}, {"K302", &B::RegistroK302Count}};
    return c;
}

// K001 and K990 do not appear, having no layout in TLeiautesK.
TNomesCampos TBloco_K::CamposDosRegistros(const TContextoEFD& c) {
    const auto& L = bloco_k::Leiautes();
    return NomesDosLeiautes(c, L.K010, L.K100, L.K200, L.K210, L.K215, L.K220, L.K230, L.K235, L.K250, L.K255,
                            L.K260, L.K265, L.K270, L.K275, L.K280, L.K290, L.K291, L.K292, L.K300, L.K301,
                            L.K302);
}

// Replacing both roots destroys the old tree and its line total, so pointers obtained earlier from
// RegistroK001 or RegistroK010New are no longer valid afterwards.
void TBloco_K::CriaRegistros() {
    FRegistroK001 = std::make_unique<TRegistroK001>();
    FRegistroK990 = std::make_unique<TRegistroK990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

void TBloco_K::LimpaRegistros() {
    Conteudo.clear();
    CriaRegistros();
}

// Finds the K100 that receives a new child. Calls therefore follow the hierarchy: create a K100,
// then its children, before moving on to the next K100.
TRegistroK100& TBloco_K::UltimoK100(const char* filho) const {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100, filho, "K100");
}

// Goes down two levels, to the last K210 of the last K100, so both must have been created first.
// The other third-level New methods work the same way with their own parents.
TRegistroK215* TBloco_K::RegistroK215New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK210, "K215", "K210")
        .RegistroK215.New();
}
TRegistroK235* TBloco_K::RegistroK235New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK230, "K235", "K230")
        .RegistroK235.New();
}
TRegistroK255* TBloco_K::RegistroK255New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK250, "K255", "K250")
        .RegistroK255.New();
}
TRegistroK265* TBloco_K::RegistroK265New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK260, "K265", "K260")
        .RegistroK265.New();
}
TRegistroK275* TBloco_K::RegistroK275New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK270, "K275", "K270")
        .RegistroK275.New();
}
// K291 and K292 hang from the same K290 in separate lists, so they may be created in mixed order
// and are still written grouped by type.
TRegistroK291* TBloco_K::RegistroK291New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK290, "K291", "K290")
        .RegistroK291.New();
}
TRegistroK292* TBloco_K::RegistroK292New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK290, "K292", "K290")
        .RegistroK292.New();
}
TRegistroK301* TBloco_K::RegistroK301New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK300, "K301", "K300")
        .RegistroK301.New();
}
TRegistroK302* TBloco_K::RegistroK302New() {
    return UltimoPai<qelt::Exception>(FRegistroK001->RegistroK100.Last()->RegistroK300, "K302", "K300")
        .RegistroK302.New();
}

// The full layout is the answer only when K001 itself is missing. K010 is a plain member and
// always exists, so an untouched one answers itlSimplificado.
TVizeIndTipoLeiaute TBloco_K::TipoLeiauteK() const {
    return FRegistroK001 ? FRegistroK001->RegistroK010.IND_TIPO_LEIAUTE : itlCompleto;
}

// Both the version and the K010 have to ask for it. Without a 0000 register the version counts as
// vlVersao100, which gives the full block. itlRestritoSaldoEstoque counts as simplified, since
// anything but itlCompleto does.
bool TBloco_K::LeiauteKSimplificado() const {
    const TVizeVersaoLeiauteSPEDFiscal ver =
        Bloco_0 && Bloco_0->Registro0000() ? Bloco_0->Registro0000()->COD_VER : vlVersao100;
    return ver >= vlVersao117 && TipoLeiauteK() != itlCompleto;
}

void TBloco_K::WriteRegistroK001() {
    if (!FRegistroK001) return;
    // Must come before the first line: the context gives the version and period by which columns
    // are chosen.
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    // the movement indicator follows what the block holds, whatever the caller set
    FRegistroK001->IND_MOV = TemRegistros(FRegistroK001->RegistroK100) ? imComDados : imSemDados;
    EscreveAbertura(QStringLiteral("K001"), *FRegistroK001);
    int& q = FRegistroK990->QTD_LIN_K;
    // Only K100 records count as data, so a block with a filled K010 but no K100 has no K010 line.
    if (FRegistroK001->IND_MOV == imComDados) {
        const auto& L = bloco_k::Leiautes();
        // This limit is separate from the vlVersao117 of LeiauteKSimplificado; changing one does
        // not move the other.
        if (Contexto().COD_VER >= vlVersao116) {
            MontaLinha(L.K010, FRegistroK001->RegistroK010);
            GravaLinha();
            ++q;
            FRegistroK010Gravado = 1;
        }
        // Worked out once, so all periods of the file follow the same layout.
        const bool completo = !LeiauteKSimplificado();
        for (const TRegistroK100* k100 : FRegistroK001->RegistroK100)
            WriteRegistroK100(*k100, completo);
        RegistroK100Count += FRegistroK001->RegistroK100.Count();
    }
    // Counts the K001 line itself, which is present even when the block has no data.
    ++q;
}

// Writes one period and everything below it, parents before children. The simplified layout leaves
// out K210, K215, K235, K255, K260, K265, K275, K292 and K302; their records may stay in the tree,
// but they are neither checked nor counted.
void TBloco_K::WriteRegistroK100(const TRegistroK100& k100, bool completo) {
    using namespace bloco_k;
    const auto& L = Leiautes();
    int& q = FRegistroK990->QTD_LIN_K;
    TContextoK ctx;
    ctx.k100 = &k100;
    if (Bloco_0) {
        ctx.iniEFD = Bloco_0->DT_INI;
        ctx.fimEFD = Bloco_0->DT_FIN;
    }
    Confere(k100, ctx);
    MontaLinha(L.K100, k100);
    GravaLinha();
    // each register is checked before its line; the first violation ends the file
    auto conferidos = [&](const auto& registros) {
        for (const auto* r : registros)
            Confere(*r, ctx);
    };
    // The whole list is checked before its first line: if the fifth K200 is wrong, none of this
    // period's K200 go out. The lists walked by hand below are checked record by record instead.
    conferidos(k100.RegistroK200);
    EscreveLista(k100.RegistroK200, L.K200, q, RegistroK200Count);
    if (completo) {
        for (const TRegistroK210* r : k100.RegistroK210) {
            Confere(*r, ctx);
            MontaLinha(L.K210, *r);
            GravaLinha();
            // Written inside the loop so that the K215 come right after their own K210.
            EscreveLista(r->RegistroK215, L.K215, q, RegistroK215Count);
            ++q;
        }
        RegistroK210Count += k100.RegistroK210.Count();
    }
    conferidos(k100.RegistroK220);
    EscreveLista(k100.RegistroK220, L.K220, q, RegistroK220Count);
    for (const TRegistroK230* r : k100.RegistroK230) {
        Confere(*r, ctx);
        MontaLinha(L.K230, *r);
        GravaLinha();
        if (completo) {
            // The lambda holds ctx by reference, so it sees the order set here. The K235 rule
            // compares each exit with this order's start, and clearing the pointer afterwards
            // keeps it from reaching other checks.
            ctx.k230 = r;
            conferidos(r->RegistroK235);
            ctx.k230 = nullptr;
            EscreveLista(r->RegistroK235, L.K235, q, RegistroK235Count);
        }
        ++q;
    }
    RegistroK230Count += k100.RegistroK230.Count();
    for (const TRegistroK250* r : k100.RegistroK250) {
        Confere(*r, ctx);
        MontaLinha(L.K250, *r);
        GravaLinha();
        if (completo) EscreveLista(r->RegistroK255, L.K255, q, RegistroK255Count);
        ++q;
    }
    RegistroK250Count += k100.RegistroK250.Count();
    if (completo) {
        conferidos(k100.RegistroK260);
        // The callback writes the K265 of each K260, keeping children with their parent.
        EscreveLista(k100.RegistroK260, L.K260, q, RegistroK260Count, [&](const TRegistroK260& r) {
            EscreveLista(r.RegistroK265, L.K265, q, RegistroK265Count);
        });
    }
    // K270 and K275 have no rules, so no check comes first. K270 belongs to both layouts; only its
    // children depend on completo.
    EscreveLista(k100.RegistroK270, L.K270, q, RegistroK270Count, [&](const TRegistroK270& r) {
        if (completo) EscreveLista(r.RegistroK275, L.K275, q, RegistroK275Count);
    });
    conferidos(k100.RegistroK280);
    EscreveLista(k100.RegistroK280, L.K280, q, RegistroK280Count);
    for (const TRegistroK290* r : k100.RegistroK290) {
        Confere(*r, ctx);
        MontaLinha(L.K290, *r);
        GravaLinha();
        // The K290 line is already out at this point, so a bad quantity stops the block after the
        // parent and before its K291.
        conferidos(r->RegistroK291);
        EscreveLista(r->RegistroK291, L.K291, q, RegistroK291Count);
        // Of the two child lists only the second is tied to the full layout, as with K301 and K302
        // below.
        if (completo) {
            conferidos(r->RegistroK292);
            EscreveLista(r->RegistroK292, L.K292, q, RegistroK292Count);
        }
        ++q;
    }
    RegistroK290Count += k100.RegistroK290.Count();
    for (const TRegistroK300* r : k100.RegistroK300) {
        Confere(*r, ctx);
        MontaLinha(L.K300, *r);
        GravaLinha();
        conferidos(r->RegistroK301);
        EscreveLista(r->RegistroK301, L.K301, q, RegistroK301Count);
        if (completo) {
            conferidos(r->RegistroK302);
            EscreveLista(r->RegistroK302, L.K302, q, RegistroK302Count);
        }
        ++q;
    }
    RegistroK300Count += k100.RegistroK300.Count();
    // Counts the K100 line itself; its register counter is raised by WriteRegistroK001 for all
    // periods together.
    ++q;
}

void TBloco_K::WriteRegistroK990() {
    // Has to run after WriteRegistroK001, when the line total is complete.
    if (FRegistroK990) EscreveFechamento(QStringLiteral("K990"), FRegistroK990->QTD_LIN_K);
}

} // namespace qelt::sped
