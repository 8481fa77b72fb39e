/*
 * Turns the registers of block 0 into the lines of the EFD Contribuições file, checking several of
 * them just before their lines. One set of layouts, built on first use and shared by all
 * instances, gives the columns; static child tables give the order and nesting of the registers.
 * The caller fills the registers, then calls WriteRegistro0000, WriteRegistro0001 and
 * WriteRegistro0990 in that order, because the closing register needs the line count the earlier
 * calls built up. Entradas reads the register counters, so it is complete only after
 * WriteRegistro0001. LimpaRegistros starts again from an empty tree.
 */
#include "sped/contribuicoes/EPCBloco_0_Class.h"

#include "platform/Exception.h"
#include "sped/ArvoreLeiaute.h"
#include "sped/TXTUtils.h"

namespace qelt::sped::contribuicoes {

namespace {

// Register 0110 as written: the code fields a rule of the version or the activity empties.
struct TLinha0110 {
    // A reference, not a copy: the row must not outlive the register. WriteRegistro0110 keeps to
    // this by building and writing the row within one call.
    const TRegistro0110& r;
    // Both flags are worked out beforehand, since the field functions see only this row and the
    // period context, not register 0000.
    bool semAproCred;
    bool semRegCum;
};

// In all these tables the position is the numeric value of the enum, so their order must follow
// the enum's declaration: ncgOutras is 5, and kCodNatCc0[5] is "09".
constexpr std::array<const char*, 3> kCodIncTrib{"1", "2", "3"};
constexpr std::array<const char*, 2> kIndAproCred{"1", "2"};
// The tables from here on are template arguments of Codigos, taken by reference, which requires
// objects of static storage duration.
const std::array<const char*, 2> kZeroUm0{"0", "1"};
const std::array<const char*, 6> kIndSitEsp0{"0", "1", "2", "3", "4", ""};
const std::array<const char*, 7> kIndNatPj0{"00", "01", "02", "03", "04", "05", ""};
const std::array<const char*, 6> kIndAtiv0{"0", "1", "2", "3", "4", "9"};
const std::array<const char*, 12> kTipoItem0{"00", "01", "02", "03", "04", "05",
                                             "06", "07", "08", "09", "10", "99"};
// Twelve codes for thirteen enum values: codIndiTabNaoTem, 12, falls outside, where Codigos leaves
// the field empty.
const std::array<const char*, 12> kCodTab0{"01", "02", "03", "04", "05", "06",
                                           "07", "08", "09", "10", "11", "12"};
const std::array<const char*, 6> kCodNatCc0{"01", "02", "03", "04", "05", "09"};
const std::array<const char*, 2> kIndCta0{"S", "A"};

// Fixes the row type, so that the captureless lambdas passed in convert to a plain function
// pointer.
TCampoEFD<TLinha0110> Campo0110(const char* nome, QString (*f)(const TLinha0110&, const TContextoEFD&)) {
    return Cod<TLinha0110>(nome, f);
}

// Takes pointer and length so that both std::array and plain arrays fit; the length must match the
// array, as nothing else checks it. With "1", "2", "9" and length 3, position 2 gives "9", while 3
// or -1 gives an empty text instead of reading outside the table.
QString DaTabela(const char* const* tabela, int tamanho, int i) {
    return i >= 0 && i < tamanho ? QString::fromLatin1(tabela[i]) : QString();
}

// The walk in WriteRegistro0001 picks most layouts by pointer to member, such as &L::r0205. A new
// register therefore needs a member here, its columns in MontaLeiautes0 and a place in a child
// table.
struct TLeiautes0 {
    TLayoutEFD<TRegistro0000> r0000;
    TLayoutEFD<TRegistro0035> r0035;
    TLayoutEFD<TRegistro0100> r0100;
    TLayoutEFD<TLinha0110> r0110Tres;   // up to layout 2.00
    TLayoutEFD<TLinha0110> r0110Quatro; // from layout 2.01
    TLayoutEFD<TRegistro0111> r0111;
    TLayoutEFD<TRegistro0120> r0120;
    TLayoutEFD<TRegistro0140> r0140;
    TLayoutEFD<TRegistro0145> r0145;
    TLayoutEFD<TRegistro0150> r0150;
    TLayoutEFD<TRegistro0190> r0190;
    TLayoutEFD<TRegistro0200> r0200;
    TLayoutEFD<TRegistro0205> r0205;
    TLayoutEFD<TRegistro0206> r0206;
    TLayoutEFD<TRegistro0208> r0208;
    TLayoutEFD<TRegistro0400> r0400;
    TLayoutEFD<TRegistro0450> r0450;
    TLayoutEFD<TRegistro0500> r0500;
    TLayoutEFD<TRegistro0600> r0600;
    TLayoutEFD<TRegistro0900> r0900;
};

// The order inside each field list is the column order of the line, so moving an entry changes the
// file. The quoted column name may differ from the member it reads, as END and ENDERECO do.
TLeiautes0 MontaLeiautes0() {
    TLeiautes0 l;
    {
        using R = TRegistro0000;
        l.r0000 = {"0000",
                   {Rotina("COD_VER", &R::COD_VER, &EpcCodVerToStr),
                    Codigos<kZeroUm0>("TIPO_ESCRIT", &R::TIPO_ESCRIT),
                    Codigos<kIndSitEsp0>("IND_SIT_ESP", &R::IND_SIT_ESP),
                    Cod<R>("NUM_REC_ANTERIOR",
                           [](const R& r, const TContextoEFD&) {
                               // A receipt number left in the register of an original file is
                               // dropped, so switching TIPO_ESCRIT back needs no cleaning of this
                               // field.
                               return r.TIPO_ESCRIT == tpEscrRetificadora ? r.NUM_REC_ANTERIOR : QString();
                           }),
                    Dat("DT_INI", &R::DT_INI), Dat("DT_FIN", &R::DT_FIN), Txt("NOME", &R::NOME),
                    Txt("CNPJ", &R::CNPJ), Txt("UF", &R::UF), Int("COD_MUN", &R::COD_MUN, 7),
                    TxtNulo("SUFRAMA", &R::SUFRAMA, 9), Codigos<kIndNatPj0>("IND_NAT_PJ", &R::IND_NAT_PJ),
                    Codigos<kIndAtiv0>("IND_ATIV", &R::IND_ATIV)}};
    }
    {
        using R = TRegistro0035;
        l.r0035 = {
            "0035",
            {Txt("COD_SCP", &R::COD_SCP, 14), Txt("DESC_SCP", &R::DESC_SCP), Txt("INF_COMP", &R::INF_COMP)}};
    }
    {
        using R = TRegistro0100;
        l.r0100 = {"0100",
                   {Txt("NOME", &R::NOME), Txt("CPF", &R::CPF), Txt("CRC", &R::CRC), Txt("CNPJ", &R::CNPJ),
                    Txt("CEP", &R::CEP, 8), Txt("END", &R::ENDERECO), Txt("NUM", &R::NUM),
                    Txt("COMPL", &R::COMPL), Txt("BAIRRO", &R::BAIRRO), Txt("FONE", &R::FONE, 10),
                    TxtNulo("FAX", &R::FAX, 10), Txt("EMAIL", &R::EMAIL), Int("COD_MUN", &R::COD_MUN, 7)}};
    }
    {
        // The four fields of 0110 are built once and copied into both layouts, so the three
        // columns they share stay identical.
        const auto codInc = Campo0110("COD_INC_TRIB", [](const TLinha0110& l, const TContextoEFD&) {
            return DaTabela(kCodIncTrib.data(), 3, l.r.COD_INC_TRIB);
        });
        const auto apro = Campo0110("IND_APRO_CRED", [](const TLinha0110& l, const TContextoEFD&) {
            // The enum always holds some value and cannot say "empty" itself; the flag overrides
            // it.
            return l.semAproCred ? QString() : DaTabela(kIndAproCred.data(), 2, l.r.IND_APRO_CRED);
        });
        const auto tipo = Campo0110("COD_TIPO_CONT", [](const TLinha0110& l, const TContextoEFD&) {
            static const char* const t[] = {"1", "2"};
            return DaTabela(t, 2, l.r.COD_TIPO_CONT);
        });
        const auto regCum = Campo0110("IND_REG_CUM", [](const TLinha0110& l, const TContextoEFD&) {
            static const char* const t[] = {"1", "2", "9"};
            return l.semRegCum ? QString() : DaTabela(t, 3, l.r.IND_REG_CUM);
        });
        l.r0110Tres = {"0110", {codInc, apro, tipo}};
        l.r0110Quatro = {"0110", {codInc, apro, tipo, regCum}};
    }
    {
        using R = TRegistro0111;
        l.r0111 = {"0111",
                   {Num("REC_BRU_NCUM_TRIB_MI", &R::REC_BRU_NCUM_TRIB_MI),
                    Num("REC_BRU_NCUM_NT_MI", &R::REC_BRU_NCUM_NT_MI),
                    Num("REC_BRU_NCUM_EXP", &R::REC_BRU_NCUM_EXP), Num("REC_BRU_CUM", &R::REC_BRU_CUM),
                    Num("REC_BRU_TOTAL", &R::REC_BRU_TOTAL)}};
    }
    {
        using R = TRegistro0120;
        l.r0120 = {"0120", {Txt("MES_REFER", &R::MES_DISPENSA, 6), Txt("INF_COMP", &R::INF_COMP)}};
    }
    {
        using R = TRegistro0140;
        l.r0140 = {"0140",
                   {Txt("COD_EST", &R::COD_EST), Txt("NOME", &R::NOME), Txt("CNPJ", &R::CNPJ),
                    Txt("UF", &R::UF), Txt("IE", &R::IE), Int("COD_MUN", &R::COD_MUN, 7), Txt("IM", &R::IM),
                    Txt("SUFRAMA", &R::SUFRAMA)}};
    }
    {
        using R = TRegistro0145;
        l.r0145 = {"0145",
                   {Txt("COD_INC_TRIB", &R::COD_INC_TRIB), Num("VL_REC_TOT", &R::VL_REC_TOT),
                    Num("VL_REC_ATIV", &R::VL_REC_ATIV), Num("VL_REC_DEMAIS_ATIV", &R::VL_REC_DEMAIS_ATIV),
                    Txt("INFO_COMPL", &R::INFO_COMPL)}};
    }
    {
        using R = TRegistro0150;
        l.r0150 = {"0150",
                   {Txt("COD_PART", &R::COD_PART), Txt("NOME", &R::NOME), Txt("COD_PAIS", &R::COD_PAIS),
                    Txt("CNPJ", &R::CNPJ), Txt("CPF", &R::CPF), Txt("IE", &R::IE),
                    // abroad (any country but Brazil, or none) the municipality stays empty
                    CodNulo<R>(
                        "COD_MUN",
                        [](const R& r, const TContextoEFD&) {
                            // Brazil's code is accepted with or without its leading zero. With
                            // "1058" and 3550308 the field is 3550308; with another COD_PAIS it is
                            // empty whatever COD_MUN holds, so the default 0 does not show up as a
                            // code.
                            const bool brasil =
                                r.COD_PAIS == QLatin1String("01058") || r.COD_PAIS == QLatin1String("1058");
                            return brasil ? QString::number(r.COD_MUN) : QString();
                        },
                        7),
                    Txt("SUFRAMA", &R::SUFRAMA), Txt("END", &R::ENDERECO), Txt("NUM", &R::NUM),
                    Txt("COMPL", &R::COMPL), Txt("BAIRRO", &R::BAIRRO)}};
    }
    {
        using R = TRegistro0190;
        l.r0190 = {"0190", {Txt("UNID", &R::UNID), Txt("DESCR", &R::DESCR)}};
    }
    {
        using R = TRegistro0200;
        l.r0200 = {"0200",
                   {Txt("COD_ITEM", &R::COD_ITEM), Txt("DESCR_ITEM", &R::DESCR_ITEM),
                    Txt("COD_BARRA", &R::COD_BARRA), Txt("COD_ANT_ITEM", &R::COD_ANT_ITEM),
                    Txt("UNID_INV", &R::UNID_INV), Codigos<kTipoItem0>("TIPO_ITEM", &R::TIPO_ITEM),
                    Txt("COD_NCM", &R::COD_NCM), Txt("EX_IPI", &R::EX_IPI), Txt("COD_GEN", &R::COD_GEN),
                    Txt("COD_LST", &R::COD_LST), VarNum("ALIQ_ICMS", &R::ALIQ_ICMS, 2, 6)}};
    }
    {
        using R = TRegistro0205;
        l.r0205 = {"0205",
                   {Txt("DESCR_ANT_ITEM", &R::DESCR_ANT_ITEM), Dat("DT_INI", &R::DT_INI),
                    Dat("DT_FIM", &R::DT_FIM), Txt("COD_ANT_ITEM", &R::COD_ANT_ITEM)}};
    }
    l.r0206 = {"0206", {Txt("COD_COMB", &TRegistro0206::COD_COMB)}};
    {
        using R = TRegistro0208;
        l.r0208 = {"0208",
                   {Codigos<kCodTab0>("COD_TAB", &R::COD_TAB), Txt("COD_GRU", &R::COD_GRU),
                    Txt("MARCA_COM", &R::MARCA_COM)}};
    }
    l.r0400 = {"0400",
               {Txt("COD_NAT", &TRegistro0400::COD_NAT), Txt("DESCR_NAT", &TRegistro0400::DESCR_NAT)}};
    l.r0450 = {"0450", {Txt("COD_INF", &TRegistro0450::COD_INF), Txt("TXT", &TRegistro0450::TXT)}};
    {
        using R = TRegistro0500;
        l.r0500 = {"0500",
                   {Dat("DT_ALT", &R::DT_ALT), Codigos<kCodNatCc0>("COD_NAT_CC", &R::COD_NAT_CC),
                    Codigos<kIndCta0>("IND_CTA", &R::IND_CTA, 1), Txt("NIVEL", &R::NIVEL),
                    Txt("COD_CTA", &R::COD_CTA), Txt("NOME_CTA", &R::NOME_CTA),
                    Txt("COD_CTA_REF", &R::COD_CTA_REF), Txt("CNPJ_EST", &R::CNPJ_EST)}};
    }
    {
        using R = TRegistro0600;
        l.r0600 = {"0600", {Dat("DT_ALT", &R::DT_ALT), Txt("COD_CCUS", &R::COD_CCUS), Txt("CCUS", &R::CCUS)}};
    }
    {
        using R = TRegistro0900;
        // Total and REC_NRB amount alternate block by block, with the pair of the period last.
        // They are written as given; nothing here adds the blocks up.
        l.r0900 = {"0900",
                   {Dec("REC_TOTAL_BLOCO_A", &R::REC_TOTAL_BLOCO_A, 2),
                    Var("REC_NRB_BLOCO_A", &R::REC_NRB_BLOCO_A, 2),
                    Dec("REC_TOTAL_BLOCO_C", &R::REC_TOTAL_BLOCO_C, 2),
                    Var("REC_NRB_BLOCO_C", &R::REC_NRB_BLOCO_C, 2),
                    Dec("REC_TOTAL_BLOCO_D", &R::REC_TOTAL_BLOCO_D, 2),
                    Var("REC_NRB_BLOCO_D", &R::REC_NRB_BLOCO_D, 2),
                    Dec("REC_TOTAL_BLOCO_F", &R::REC_TOTAL_BLOCO_F, 2),
                    Var("REC_NRB_BLOCO_F", &R::REC_NRB_BLOCO_F, 2),
                    Dec("REC_TOTAL_BLOCO_I", &R::REC_TOTAL_BLOCO_I, 2),
                    Var("REC_NRB_BLOCO_I", &R::REC_NRB_BLOCO_I, 2),
                    Dec("REC_TOTAL_BLOCO_1", &R::REC_TOTAL_BLOCO_1, 2),
                    Var("REC_NRB_BLOCO_1", &R::REC_NRB_BLOCO_1, 2),
                    Dec("REC_TOTAL_PERIODO", &R::REC_TOTAL_PERIODO, 2),
                    Var("REC_TOTAL_NRB_PERIODO", &R::REC_TOTAL_NRB_PERIODO, 2)}};
    }
    return l;
}

// The static local is initialised once, even when several threads arrive together. All instances
// then read the same layouts, so nothing that belongs to one file may be kept in them.
const TLeiautes0& Leiautes0() {
    static const TLeiautes0 l = MontaLeiautes0();
    return l;
}

} // namespace

void TBloco_0::CriaRegistros() {
    // Replacing these objects drops the old tree with everything below it. References and pointers
    // taken from it earlier, such as the one Registro0900New returns, are no longer valid.
    FRegistro0000 = std::make_unique<TRegistro0000>();
    FRegistro0001 = std::make_unique<TRegistro0001>();
    FRegistro0990 = std::make_unique<TRegistro0990>();
    // A counter missing from this list would carry its value into the next file's 9900 entries, so
    // a new register's counter belongs both here and in Entradas.
    for (int* c :
         {&Registro0035Count, &Registro0100Count, &Registro0110Count, &Registro0111Count, &Registro0120Count,
          &Registro0140Count, &Registro0145Count, &Registro0150Count, &Registro0190Count, &Registro0200Count,
          &Registro0205Count, &Registro0206Count, &Registro0208Count, &Registro0400Count, &Registro0450Count,
          &Registro0500Count, &Registro0600Count, &Registro0900Count})
        *c = 0;
}

void TBloco_0::LimpaRegistros() {
    // Emptied together with the registers, so that the next file does not start behind the content
    // of the previous one.
    Conteudo.clear();
    CriaRegistros();
}

// Gives the establishment added last, so the order of creation decides the parent: children of the
// first 0140 have to be added before the second is created. filho only names the child register in
// the message raised when there is no 0140 yet.
TRegistro0140& TBloco_0::Ultimo0140(const char* filho) const {
    if (FRegistro0001->Registro0140.Count() == 0)
        throw qelt::Exception(sped::MensagemSemPai(QString::fromLatin1(filho), QStringLiteral("0140")));
    return *FRegistro0001->Registro0140.Last();
}

TRegistro0205* TBloco_0::Registro0205New() {
    TRegistro0140& estabelecimento = *FRegistro0001->Registro0140.Last();
    // The new 0205 goes to the item added last in this establishment. Items below an earlier 0140
    // do not count, because each establishment has its own list.
    if (estabelecimento.Registro0200.Count() == 0)
        throw qelt::Exception(sped::MensagemSemPai(QStringLiteral("0205"), QStringLiteral("0200")));
    return estabelecimento.Registro0200.Last()->Registro0205.New();
}

TRegistro0900* TBloco_0::Registro0900New() {
    // Created at most once: a second call returns the same object with the values already set. Its
    // existence alone makes a block with data write the 0900 line, even with all amounts still at
    // zero.
    if (!FRegistro0001->Registro0900) FRegistro0001->Registro0900 = std::make_unique<TRegistro0900>();
    return FRegistro0001->Registro0900.get();
}

void TBloco_0::WriteRegistro0000() {
    const TRegistro0000& r = *FRegistro0000;
    // The context takes the period from the block's own DT_INI and DT_FIN, not from the register's
    // fields of the same name, which fill the columns. Both pairs have to be set.
    LeContexto();
    // An empty CNPJ passes this check, because CNPJValido accepts it.
    Check(CNPJValido(r.CNPJ), QStringLiteral("(0-0000) ENTIDADE: O CNPJ \"%s\" digitado é inválido!"),
          {r.CNPJ});
    Check(UFValida(r.UF), QStringLiteral("(0-0000) ENTIDADE: A UF \"%s\" digitada é inválido!"), {r.UF});
    Check(CodMunicipioValido(r.COD_MUN),
          QStringLiteral("(0-0000) ENTIDADE: O código do município \"%s\" digitado é inválido!"),
          {QString::number(r.COD_MUN)});
    EscreveRegistro(Leiautes0().r0000, r, Qtd());
}

namespace {
// The first day of the period decides: a period starting on kInicio0035 itself has the 0035 lines,
// one starting a day earlier leaves them out even when the list is filled.
bool Com0035(const TContextoEFD& c) {
    return c.DT_INI >= kInicio0035;
}
} // namespace

void TBloco_0::WriteRegistro0001() {
    using B = TBloco_0;
    using L = TLeiautes0;
    using P = TPasseioLeiaute<B, L>;
    // Each register checked before its line.
    static constexpr auto conferir0100 = [](B& b, const TRegistro0100& r) {
        // One of the two documents is enough, and blanks do not count as one. The validity checks
        // below let an empty document through, so an accountant with only a valid CPF passes them.
        b.Check(!(r.CPF.trimmed().isEmpty() && r.CNPJ.trimmed().isEmpty()),
                QStringLiteral("(0-0100) CONTADOR %s: O CNPJ/CPF é obrigatório!"), {r.NOME});
        b.Check(!r.CRC.isEmpty(), QStringLiteral("(0-0100) CONTADOR %s: O CRC é obrigatório!"), {r.NOME});
        b.Check(CPFValido(r.CPF), QStringLiteral("(0-0100) CONTADOR %s: O CPF \"%s\" digitado é inválido!"),
                {r.NOME, r.CPF});
        b.Check(CNPJValido(r.CNPJ),
                QStringLiteral("(0-0100) CONTADOR %s: O CNPJ \"%s\" digitado é inválido!"), {r.NOME, r.CNPJ});
        b.Check(CodMunicipioValido(r.COD_MUN),
                QStringLiteral("(0-0100) CONTADOR %s: O código do município \"%s\" digitado é inválido!"),
                {r.NOME, QString::number(r.COD_MUN)});
        b.Check(!r.NOME.isEmpty(),
                QStringLiteral("(0-0100) CONTADOR: O nome do contabilista/escritório é obrigatório!"));
    };
    static constexpr auto conferir0150 = [](B& b, const TRegistro0150& p) {
        // Both documents are optional and checked only when given; the name is the one field
        // required here.
        if (!p.CNPJ.isEmpty())
            b.Check(CNPJValido(p.CNPJ), QStringLiteral("(0-0150) %s-%s, o CNPJ \"%s\" digitado é inválido!"),
                    {p.COD_PART, p.NOME, p.CNPJ});
        if (!p.CPF.isEmpty())
            b.Check(CPFValido(p.CPF), QStringLiteral("(0-0150) %s-%s, o CPF \"%s\" digitado é inválido!"),
                    {p.COD_PART, p.NOME, p.CPF});
        b.Check(!p.NOME.isEmpty(), QStringLiteral("(0-0150) O nome do participante é obrigatório!"));
    };
    static constexpr auto conferir0200 = [](B& b, const TRegistro0200& r) {
        // The genre is optional, but once given it must be two digits: "1" is refused, "01"
        // passes.
        if (!r.COD_GEN.isEmpty())
            b.Check(CodGeneroValido(r.COD_GEN),
                    QStringLiteral("(0-0200) O código do gênero \"%s\" digitado é inválido!"), {r.COD_GEN});
    };
    static constexpr auto conferir0500 = [](B& b, const TRegistro0500& r) {
        static const QStringList naturezas = {
            QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"), QStringLiteral("04"),
            QStringLiteral("05"), QStringLiteral("09"), QStringLiteral("10"), QStringLiteral("99")};
        static const char* const natureza[] = {"01", "02", "03", "04", "05", "09"};
        static const char* const tipo[] = {"S", "A"};
        // The check runs on the code as it would be written, not on the enum. A number outside the
        // enum becomes an empty text in DaTabela and fails here, ahead of the line.
        const QString codNat = DaTabela(natureza, 6, r.COD_NAT_CC);
        const QString codTipo = DaTabela(tipo, 2, r.IND_CTA);
        b.Check(naturezas.contains(codNat),
                QStringLiteral(
                    "(0-0500) O código da natureza da conta/grupo de contas \"%s\" digitado é inválido!"),
                {codNat});
        b.Check(codTipo == QLatin1String("S") || codTipo == QLatin1String("A"),
                QStringLiteral("(0-0500) O indicador \"%s\" do tipo de conta, deve ser informado  S ou A!"),
                {codTipo});
    };
    // What hangs below each register, leaves first. The single registers are written when
    // they hold something.
    static constexpr TFilhosLeiaute<B, L, TRegistro0200, 3> k0200{
        {Filho<&TRegistro0200::Registro0205, &L::r0205, &B::Registro0205Count>(),
         {[](const P& p, TRegistro0200& r) {
             // The member exists in every item, so a blank COD_COMB is what says there is no 0206.
             // EscreveRegistro already adds the line to the block's count; only the register's own
             // counter is left to increment.
             if (r.Registro0206.COD_COMB.trimmed().isEmpty()) return;
             p.Bloco().EscreveRegistro(p.Leiautes().r0206, r.Registro0206, p.QtdLin());
             ++p.Bloco().Registro0206Count;
         }},
         {[](const P& p, TRegistro0200& r) {
             // Here the default COD_TAB plays that part: an item whose 0208 was not touched writes
             // none.
             if (r.Registro0208.COD_TAB == codIndiTabNaoTem) return;
             p.Bloco().EscreveRegistro(p.Leiautes().r0208, r.Registro0208, p.QtdLin());
             ++p.Bloco().Registro0208Count;
         }}}};
    // The entries stand in the order of the lines below a 0140. The tables are passed as template
    // arguments, so they must be constant expressions, and a child's table has to be declared
    // before the parent that names it.
    static constexpr TFilhosLeiaute<B, L, TRegistro0140, 6> k0140{
        {{[](const P& p, TRegistro0140& r) {
             // Needs a filled COD_INC_TRIB and a period that starts before kFimBlocoP; a period
             // starting on that very day writes no 0145.
             if (r.Registro0145.COD_INC_TRIB.isEmpty() || p.Contexto().DT_INI >= kFimBlocoP) return;
             p.Bloco().EscreveRegistro(p.Leiautes().r0145, r.Registro0145, p.QtdLin());
             ++p.Bloco().Registro0145Count;
         }},
         FilhoConferido<conferir0150, &TRegistro0140::Registro0150, &L::r0150, &B::Registro0150Count>(),
         Filho<&TRegistro0140::Registro0190, &L::r0190, &B::Registro0190Count>(),
         FilhoConferido<conferir0200, &TRegistro0140::Registro0200, &L::r0200, &B::Registro0200Count,
                        k0200>(),
         Filho<&TRegistro0140::Registro0400, &L::r0400, &B::Registro0400Count>(),
         Filho<&TRegistro0140::Registro0450, &L::r0450, &B::Registro0450Count>()}};
    // An establishment is followed by its own children, and an item by its 0205, 0206 and 0208,
    // before the next one begins. Register 0110 has an entry of its own because its layout and its
    // child 0111 depend on the version, the regime and the activity.
    static constexpr TFilhosLeiaute<B, L, TRegistro0001, 8> k0001{
        {FilhoSe<Com0035, &TRegistro0001::Registro0035, &L::r0035, &B::Registro0035Count>(),
         FilhoConferido<conferir0100, &TRegistro0001::Registro0100, &L::r0100, &B::Registro0100Count>(),
         {[](const P& p, TRegistro0001& r) { p.Bloco().WriteRegistro0110(r); }},
         Filho<&TRegistro0001::Registro0120, &L::r0120, &B::Registro0120Count>(),
         Filho<&TRegistro0001::Registro0140, &L::r0140, &B::Registro0140Count, k0140>(),
         FilhoConferido<conferir0500, &TRegistro0001::Registro0500, &L::r0500, &B::Registro0500Count>(),
         Filho<&TRegistro0001::Registro0600, &L::r0600, &B::Registro0600Count>(),
         {[](const P& p, TRegistro0001& r) {
             if (!r.Registro0900) return;
             p.Bloco().EscreveRegistro(p.Leiautes().r0900, *r.Registro0900, p.QtdLin());
             ++p.Bloco().Registro0900Count;
         }}}};
    TRegistro0001& r = *FRegistro0001;
    // Read again so that the date rules of 0035 and 0145 follow the block's period as it stands
    // now.
    LeContexto();
    EscreveAbertura(QStringLiteral("0001"), r);
    // Without data only the opening line is written; whatever was filled below 0001 is then
    // neither checked nor counted.
    if (r.IND_MOV == imComDados) P(*this, *this, Leiautes0(), Qtd()).Filhos(r, k0001);
    // Adds the 0001 line itself, with or without data; the walk counts only what hangs below it.
    ++Qtd();
}

void TBloco_0::WriteRegistro0110(const TRegistro0001& reg) {
    const TRegistro0110& r = reg.Registro0110;
    const TVizeVersaoLeiauteSPEDContribuicoes ver = FRegistro0000->COD_VER;
    const bool cumulativo = r.COD_INC_TRIB == codEscrOpIncCumulativo;
    // Beyond vlVersao100 a purely cumulative regime empties the credit method; the last code is
    // kept only for that regime, and not for indAtivoFincanceira. Example at vlVersao201:
    // codEscrOpIncCumulativo, indAtivComercio, the default COD_TIPO_CONT and
    // codRegimeCompetEscritDetalhada give "2", an empty field, "1" and "9".
    const TLinha0110 linha{r, ver != vlVersao100 && cumulativo,
                           !cumulativo || FRegistro0000->IND_ATIV == indAtivoFincanceira};
    // The comparison relies on the versions being declared in ascending order. Below vlVersao201
    // the regime column does not exist, so semRegCum has no effect there.
    EscreveRegistro(ver >= vlVersao201 ? Leiautes0().r0110Quatro : Leiautes0().r0110Tres, linha, Qtd());
    ++Registro0110Count;
    // The regime is tested along with the method, because IND_APRO_CRED may still hold the
    // proportional value in a purely cumulative file, where no 0111 belongs.
    if ((r.COD_INC_TRIB == codEscrOpIncNaoCumulativo || r.COD_INC_TRIB == codEscrOpIncAmbos) &&
        r.IND_APRO_CRED == indMetodoDeRateioProporcional) {
        EscreveRegistro(Leiautes0().r0111, r.Registro0111, Qtd());
        ++Registro0111Count;
    }
}

void TBloco_0::WriteRegistro0990() {
    // Has to come after the other lines of the block, since Qtd holds only what was counted up to
    // this call.
    EscreveFechamento(QStringLiteral("0990"), Qtd());
}

TEntradas9900 TBloco_0::Entradas() const {
    using B = TBloco_0;
    // Counters at 0 are left out and the others keep this order. Registers 0000, 0001 and 0990
    // have no counter here, so this list does not contain them.
    return EntradasDe<B>(*this, {{"0035", &B::Registro0035Count},
                                 {"0100", &B::Registro0100Count},
                                 {"0110", &B::Registro0110Count},
                                 {"0111", &B::Registro0111Count},
                                 {"0120", &B::Registro0120Count},
                                 {"0140", &B::Registro0140Count},
                                 {"0145", &B::Registro0145Count},
                                 {"0150", &B::Registro0150Count},
                                 {"0190", &B::Registro0190Count},
                                 {"0200", &B::Registro0200Count},
                                 {"0205", &B::Registro0205Count},
                                 {"0206", &B::Registro0206Count},
                                 {"0208", &B::Registro0208Count},
                                 {"0400", &B::Registro0400Count},
                                 {"0450", &B::Registro0450Count},
                                 {"0500", &B::Registro0500Count},
                                 {"0600", &B::Registro0600Count},
                                 {"0900", &B::Registro0900Count}});
}

sped::TNomesCampos TBloco_0::CamposDosRegistros() {
    const TLeiautes0& l = Leiautes0();
    // Only the column names are wanted, so no period is set. The four-column 0110 stands for both
    // forms, as it contains the three columns of the shorter one.
    const TContextoEFD ctx;
    return sped::NomesDosLeiautes(ctx, l.r0000, l.r0035, l.r0100, l.r0110Quatro, l.r0111, l.r0120, l.r0140,
                                  l.r0145, l.r0150, l.r0190, l.r0200, l.r0205, l.r0206, l.r0208, l.r0400,
                                  l.r0450, l.r0500, l.r0600, l.r0900);
}

} // namespace qelt::sped::contribuicoes
