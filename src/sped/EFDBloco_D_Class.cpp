/*
 * Writes block D of the fiscal file from the record tree that hangs below the D001 record, and
 * holds the rules that can refuse part of it. WriteRegistroD001 loads the context, sets the
 * movement indicator, writes the opening line and walks static child tables that pair a list with
 * its layout and its counter. D100 and D190 leave that walk through virtual methods, so a
 * descendant can replace them. The line total lives in the D990 record and grows during the walk,
 * so WriteRegistroD990 has to come last. LimpaRegistros throws the tree away and starts the
 * counters again.
 */
#include "sped/EFDBloco_D_Class.h"

#include "sped/ArvoreLeiaute.h"
#include "sped/EFDBloco_0_Class.h"
#include "sped/EFDBloco_D_Leiautes.h"

#include <QRegularExpression>

namespace qelt::sped {

namespace bloco_d {

// The checks of the block, read by its writer. A list rule refuses a whole list under a
// profile and stops the file; a D700 rule reports one document and the line is written.
struct TRegraD {
    // Register code that RecusaPorPerfil compares with its argument; the D700 loop does not read
    // it and picks its rows by violaD700 instead.
    const char* registro;
    // Set only in the rows that refuse a list. Both readers of the table test their own pointer
    // before calling it, so a row may leave the other one null.
    bool (*recusaLista)(const TContextoEFD& ctx);
    // Returns true when the document breaks the rule, not when it passes.
    bool (*violaD700)(const TRegistroD700& r);
    // UTF-8 bytes, which is why both readers convert it with QString::fromUtf8 before use.
    const char* mensagem;
    // Called as soon as violaD700 returns true, with no null test of its own, so a row that sets
    // violaD700 must set this too.
    QStringList (*argumentos)(const TRegistroD700& r);
};

// A named function, because three rows of the table share it. It reads the context, so it is
// meaningful only after LeContexto has run.
bool PerfilA(const TContextoEFD& c) {
    return c.IND_PERFIL == pfPerfilA;
}

// The order matters for D700 alone: its rows are tried from top to bottom and a document that
// breaks both gives two messages, the model first and the status second.
const TRegraD kRegras[] = {
    {"D600", PerfilA, nullptr,
     "O RegistroD600, não deve ser gerado em movimentações de entrada nem saída, no PerfilA", nullptr},
    {"D610", PerfilA, nullptr,
     "O RegistroD610, não deve ser gerado em movimentações de entrada nem saída, no PerfilA", nullptr},
    {"D690", PerfilA, nullptr,
     "O RegistroD690, não deve ser gerado em movimentações de entrada nem saída, no PerfilA", nullptr},
    {"D700", nullptr, [](const TRegistroD700& r) { return r.COD_MOD != QLatin1String("62"); },
     "Registro D700: O código do modelo \"%s\" não está na lista de valores válidos \"%s\"!",
     [](const TRegistroD700& r) {
         // One entry for each %s of the message, in the same order: the value found, then the
         // accepted list. A COD_MOD of 55 gives "55" followed by "[62]".
         return QStringList{r.COD_MOD, QStringLiteral("[62]")};
     }},
    {"D700", nullptr,
     [](const TRegistroD700& r) { return r.COD_SIT != sdRegular && r.COD_SIT != sdRegimeEspecNEsp; },
     "Registro D700: O código da situação do documento fiscal \"%s\" não está na lista de valores válidos "
     "\"%s\"!",
     [](const TRegistroD700& r) {
         // The status is turned into its file code, so that the message shows the same kind of
         // value as the list beside it. That list is plain text and must be kept in step with the
         // two constants tested above.
         return QStringList{EfdCodSitToStr(r.COD_SIT), QStringLiteral("[00, 08]")};
     }},
};

} // namespace bloco_d

// Stores the code without spaces, brackets, commas, hyphens, dots or slashes, so "5.353" is kept
// as "5353". Other characters stay as they are and the length is not checked.
void TRegistroD190::SetCFOP(const QString& Value) {
    // Compares the raw input with the cleaned value. Setting "5353" again stops here, while
    // "5.353" is cleaned again and ends in the same result.
    if (Value == FCFOP) return;
    QString codigo = Value;
    codigo.remove(QRegularExpression(QStringLiteral("[ (),\\-./]")));
    FCFOP = codigo;
}

// The D001 and D990 records must exist from the start, because the methods that add records go
// through FRegistroD001 without testing it.
TBloco_D::TBloco_D() {
    CriaRegistros();
}

TBloco_D::~TBloco_D() = default;

// Pairs a register code with the member that counts its lines. CriaRegistros resets through this
// table, so a counter left out of it would carry its old total into the next file.
const std::vector<TContadorEFD<TBloco_D>>& TBloco_D::Contadores() {
    using B = TBloco_D;
    // Built on the first call and shared by all blocks. It holds member pointers, not values, so
    // it has to be applied to an object, as in this->*c.contador.
    static const std::vector<TContadorEFD<B>> c = {
        {"D100", &B::RegistroD100Count}, {"D101", &B::RegistroD101Count}, {"D110", &B::RegistroD110Count},
        {"D120", &B::RegistroD120Count}, {"D130", &B::RegistroD130Count}, {"D140", &B::RegistroD140Count},
        {"D150", &B::RegistroD150Count}, {"D160", &B::RegistroD160Count}, {"D161", &B::RegistroD161Count},
        {"D162", &B::RegistroD162Count}, {"D170", &B::RegistroD170Count}, {"D180", &B::RegistroD180Count},
        {"D190", &B::RegistroD190Count}, {"D195", &B::RegistroD195Count}, {"D197", &B::RegistroD197Count},
        {"D300", &B::RegistroD300Count}, {"D301", &B::RegistroD301Count}, {"D310", &B::RegistroD310Count},
        {"D350", &B::RegistroD350Count}, {"D355", &B::RegistroD355Count}, {"D360", &B::RegistroD360Count},
        {"D365", &B::RegistroD365Count}, {"D370", &B::RegistroD370Count}, {"D390", &B::RegistroD390Count},
        {"D400", &B::RegistroD400Count}, {"D410", &B::RegistroD410Count}, {"D411", &B::RegistroD411Count},
        {"D420", &B::RegistroD420Count}, {"D500", &B::RegistroD500Count}, {"D510", &B::RegistroD510Count},
        {"D530", &B::RegistroD530Count}, {"D590", &B::RegistroD590Count}, {"D600", &B::RegistroD600Count},
        {"D610", &B::RegistroD610Count}, {"D690", &B::RegistroD690Count}, {"D695", &B::RegistroD695Count},
        {"D696", &B::RegistroD696Count}, {"D697", &B::RegistroD697Count}, {"D700", &B::RegistroD700Count},
        {"D730", &B::RegistroD730Count}, {"D731", &B::RegistroD731Count}, {"D735", &B::RegistroD735Count},
        {"D737", &B::RegistroD737Count}, {"D750", &B::RegistroD750Count}, {"D760", &B::RegistroD760Count},
        {"D761", &B::RegistroD761Count},
    };
    return c;
}

// Lists the field names that hold under the given context. The context is needed because some
// layouts change with the start date or the layout version, as D100 does from 2018.
TNomesCampos TBloco_D::CamposDosRegistros(const TContextoEFD& c) {
    const TLeiautesD& L = LeiautesD();
    return NomesDosLeiautes(c, L.D100, L.D101, L.D110, L.D120, L.D130, L.D140, L.D150, L.D160, L.D161, L.D162,
                            L.D170, L.D180, L.D190, L.D195, L.D197, L.D300, L.D301, L.D310, L.D350, L.D355,
                            L.D360, L.D365, L.D370, L.D390, L.D400, L.D410, L.D411, L.D420, L.D500, L.D510,
                            L.D530, L.D590, L.D600, L.D610, L.D690, L.D695, L.D696, L.D697, L.D700, L.D730,
                            L.D731, L.D735, L.D737, L.D750, L.D760, L.D761);
}

// Assigning new D001 and D990 records destroys the old ones and with them the whole tree, so
// pointers taken earlier from the New methods are no longer valid after this. The new D990 also
// replaces the old line total.
void TBloco_D::CriaRegistros() {
    FRegistroD001 = std::make_unique<TRegistroD001>();
    FRegistroD990 = std::make_unique<TRegistroD990>();
    for (const auto& c : Contadores())
        this->*c.contador = 0;
}

// Drops both the text already produced and the records. Clearing only one of them would leave
// lines without their counts, or counts without their lines.
void TBloco_D::LimpaRegistros() {
    Conteudo.clear();
    CriaRegistros();
}

// Looks up the parent through UltimoPai, which receives the exception type and both register
// codes, where the other child methods in the header take Last() directly.
TRegistroD110* TBloco_D::RegistroD110New() {
    return UltimoPai<EVizeSPEDFiscalException>(FRegistroD001->RegistroD100, "D110", "D100")
        .RegistroD110.New();
}

namespace bloco_d {
// The limit is inclusive: layout 116 itself passes. It is a plain function so that FilhoSe can
// take it as a template argument and the lambdas can call it as well.
bool DesdeVersao116(const TContextoEFD& c) {
    return c.COD_VER >= vlVersao116;
}
} // namespace bloco_d

// Writes the opening line and the records below it. The order is fixed: context first, since the
// rules and layouts depend on it, then the indicator, then the opening line that carries it, then
// the children.
void TBloco_D::WriteRegistroD001() {
    if (!FRegistroD001) return;
    // Without a block 0 a null pointer is passed on, so LeContexto is the one that deals with a
    // missing 0000 record.
    LeContexto(Bloco_0 ? Bloco_0->Registro0000() : nullptr);
    {
        // the movement indicator follows what the block holds, whatever the caller set
        const TRegistroD001& r = *FRegistroD001;
        // Looks only at the lists directly below D001. One D500 is enough for imComDados, and
        // children need no test because they cannot exist without their parent.
        FRegistroD001->IND_MOV =
            TemRegistros(r.RegistroD100, r.RegistroD300, r.RegistroD350, r.RegistroD400, r.RegistroD500,
                         r.RegistroD600, r.RegistroD695, r.RegistroD700, r.RegistroD750)
                ? imComDados
                : imSemDados;
    }
    // Must follow the assignment above, because the line is produced from the record as it stands
    // now.
    EscreveAbertura(QStringLiteral("D001"), *FRegistroD001);
    using B = TBloco_D;
    using L = TLeiautesD;
    using P = TPasseioLeiaute<B, L>;
    using bloco_d::DesdeVersao116;
    // What hangs below each register, leaves first.
    static constexpr TFilhosLeiaute<B, L, TRegistroD300, 2> kD300{
        Filho<&TRegistroD300::RegistroD301, &L::D301, &B::RegistroD301Count>(),
        Filho<&TRegistroD300::RegistroD310, &L::D310, &B::RegistroD310Count>()};
    // The tables are template arguments of the tables above them, so each one has to be static
    // constexpr and declared before its parent. The number is how many children it lists, and
    // their order is the order of the lines.
    static constexpr TFilhosLeiaute<B, L, TRegistroD365, 1> kD365{
        Filho<&TRegistroD365::RegistroD370, &L::D370, &B::RegistroD370Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD355, 3> kD355{
        Filho<&TRegistroD355::RegistroD360, &L::D360, &B::RegistroD360Count>(),
        Filho<&TRegistroD355::RegistroD365, &L::D365, &B::RegistroD365Count, kD365>(),
        Filho<&TRegistroD355::RegistroD390, &L::D390, &B::RegistroD390Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD350, 1> kD350{
        Filho<&TRegistroD350::RegistroD355, &L::D355, &B::RegistroD355Count, kD355>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD410, 1> kD410{
        Filho<&TRegistroD410::RegistroD411, &L::D411, &B::RegistroD411Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD400, 2> kD400{
        Filho<&TRegistroD400::RegistroD410, &L::D410, &B::RegistroD410Count, kD410>(),
        Filho<&TRegistroD400::RegistroD420, &L::D420, &B::RegistroD420Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD500, 3> kD500{
        FilhoComEventos<&B::OnBeforeWriteRegistroD510, &B::OnWriteRegistroD510, &B::OnAfterWriteRegistroD510,
                        &TRegistroD500::RegistroD510, &L::D510, &B::RegistroD510Count>(),
        Filho<&TRegistroD500::RegistroD530, &L::D530, &B::RegistroD530Count>(),
        Filho<&TRegistroD500::RegistroD590, &L::D590, &B::RegistroD590Count>()};
    // A profile that may not have them refuses the lists of D600.
    static constexpr TFilhosLeiaute<B, L, TRegistroD600, 2> kD600{
        {{[](const P& p, TRegistroD600& r) {
             // The check runs before the first line of the list, so a refused list leaves no line
             // of its own in the file. RecusaPorPerfil is private and can be called here because
             // the lambda is written inside a member function.
             p.Bloco().RecusaPorPerfil("D610", r.RegistroD610.Count());
             Filho<&TRegistroD600::RegistroD610, &L::D610, &B::RegistroD610Count>().escreve(p, r);
         }},
         {[](const P& p, TRegistroD600& r) {
             p.Bloco().RecusaPorPerfil("D690", r.RegistroD690.Count());
             Filho<&TRegistroD600::RegistroD690, &L::D690, &B::RegistroD690Count>().escreve(p, r);
         }}}};
    static constexpr TFilhosLeiaute<B, L, TRegistroD696, 1> kD696{
        Filho<&TRegistroD696::RegistroD697, &L::D697, &B::RegistroD697Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD695, 1> kD695{
        Filho<&TRegistroD695::RegistroD696, &L::D696, &B::RegistroD696Count, kD696>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD730, 1> kD730{
        Filho<&TRegistroD730::RegistroD731, &L::D731, &B::RegistroD731Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD735, 1> kD735{
        Filho<&TRegistroD735::RegistroD737, &L::D737, &B::RegistroD737Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD700, 2> kD700{
        Filho<&TRegistroD700::RegistroD730, &L::D730, &B::RegistroD730Count, kD730>(),
        Filho<&TRegistroD700::RegistroD735, &L::D735, &B::RegistroD735Count, kD735>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD760, 1> kD760{
        Filho<&TRegistroD760::RegistroD761, &L::D761, &B::RegistroD761Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD750, 1> kD750{
        Filho<&TRegistroD750::RegistroD760, &L::D760, &B::RegistroD760Count, kD760>()};
    // Top of the walk. The entries run in this order, so the lines come out by ascending register
    // code, and the last entry writes nothing.
    static constexpr TFilhosLeiaute<B, L, TRegistroD001, 10> kD001{
        {{[](const P& p, TRegistroD001& r) { p.Bloco().WriteRegistroD100(r); }},
         Filho<&TRegistroD001::RegistroD300, &L::D300, &B::RegistroD300Count, kD300>(),
         Filho<&TRegistroD001::RegistroD350, &L::D350, &B::RegistroD350Count, kD350>(),
         Filho<&TRegistroD001::RegistroD400, &L::D400, &B::RegistroD400Count, kD400>(),
         Filho<&TRegistroD001::RegistroD500, &L::D500, &B::RegistroD500Count, kD500>(),
         {[](const P& p, TRegistroD001& r) {
             // With three D600 records and pfPerfilA this throws and the walk ends there; with an
             // empty list, or another profile, the D600 lines follow.
             p.Bloco().RecusaPorPerfil("D600", r.RegistroD600.Count());
             Filho<&TRegistroD001::RegistroD600, &L::D600, &B::RegistroD600Count, kD600>().escreve(p, r);
         }},
         Filho<&TRegistroD001::RegistroD695, &L::D695, &B::RegistroD695Count, kD695>(),
         // From layout 016 on; the checks of D700 come before its lines.
         {[](const P& p, TRegistroD001& r) {
             // Below layout 116 neither the checks nor the lines of D700 are run.
             if (!DesdeVersao116(p.Contexto())) return;
             for (const TRegistroD700* d : r.RegistroD700)
                 for (const bloco_d::TRegraD& regra : bloco_d::kRegras)
                     if (regra.violaD700 && regra.violaD700(*d))
                         p.Bloco().Check(
                             false, FormataMensagem(QString::fromUtf8(regra.mensagem), regra.argumentos(*d)));
             // Runs after the loop has finished, so the messages for the whole list come before
             // its first line.
             Filho<&TRegistroD001::RegistroD700, &L::D700, &B::RegistroD700Count, kD700>().escreve(p, r);
         }},
         FilhoSe<DesdeVersao116, &TRegistroD001::RegistroD750, &L::D750, &B::RegistroD750Count, kD750>(),
         // The notes of the batch go once written: only the next batch is held.
         {[](const P& p, TRegistroD001& r) {
             if (!DesdeVersao116(p.Contexto())) return;
             // Clear empties the lists but leaves RegistroD700Count, RegistroD750Count and the
             // line total alone, so these go on adding up over several batches. The entry has to
             // stay last, after D700 and D750 are written.
             r.RegistroD700.Clear();
             r.RegistroD750.Clear();
         }}}};
    // A block without data gets the opening line alone. The walk receives QTD_LIN_D so that it can
    // count the lines it writes.
    if (FRegistroD001->IND_MOV == imComDados)
        P(*this, *this, LeiautesD(), FRegistroD990->QTD_LIN_D).Filhos(*FRegistroD001, kD001);
    // Accounts for the D001 line itself, which is outside the walk and so is not counted there.
    ++FRegistroD990->QTD_LIN_D;
}

// Passes on the total gathered so far, so it must be called after the last line of the block has
// been written.
void TBloco_D::WriteRegistroD990() {
    if (FRegistroD990) EscreveFechamento(QStringLiteral("D990"), FRegistroD990->QTD_LIN_D);
}

// Runs a second walk of its own, with D100 as the single child of D001. It shares the D990 total
// with the walk that called it, so the count goes on without a break.
void TBloco_D::WriteRegistroD100(TRegistroD001& reg) {
    using B = TBloco_D;
    using L = TLeiautesD;
    using P = TPasseioLeiaute<B, L>;
    static constexpr TFilhosLeiaute<B, L, TRegistroD110, 1> kD110{
        Filho<&TRegistroD110::RegistroD120, &L::D120, &B::RegistroD120Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD160, 2> kD160{
        Filho<&TRegistroD160::RegistroD161, &L::D161, &B::RegistroD161Count>(),
        Filho<&TRegistroD160::RegistroD162, &L::D162, &B::RegistroD162Count>()};
    static constexpr TFilhosLeiaute<B, L, TRegistroD195, 1> kD195{
        Filho<&TRegistroD195::RegistroD197, &L::D197, &B::RegistroD197Count>()};
    // D190 is handed to its virtual method and keeps its place between D180 and D195. D110 is the
    // one child here that also raises events.
    static constexpr TFilhosLeiaute<B, L, TRegistroD100, 10> kD100{
        {Filho<&TRegistroD100::RegistroD101, &L::D101, &B::RegistroD101Count>(),
         FilhoComEventos<&B::OnBeforeWriteRegistroD110, &B::OnWriteRegistroD110, &B::OnAfterWriteRegistroD110,
                         &TRegistroD100::RegistroD110, &L::D110, &B::RegistroD110Count, kD110>(),
         Filho<&TRegistroD100::RegistroD130, &L::D130, &B::RegistroD130Count>(),
         Filho<&TRegistroD100::RegistroD140, &L::D140, &B::RegistroD140Count>(),
         Filho<&TRegistroD100::RegistroD150, &L::D150, &B::RegistroD150Count>(),
         Filho<&TRegistroD100::RegistroD160, &L::D160, &B::RegistroD160Count, kD160>(),
         Filho<&TRegistroD100::RegistroD170, &L::D170, &B::RegistroD170Count>(),
         Filho<&TRegistroD100::RegistroD180, &L::D180, &B::RegistroD180Count>(),
         {[](const P& p, TRegistroD100& doc) { p.Bloco().WriteRegistroD190(doc); }},
         Filho<&TRegistroD100::RegistroD195, &L::D195, &B::RegistroD195Count, kD195>()}};
    static constexpr TFilhosLeiaute<B, L, TRegistroD001, 1> kD001{
        FilhoComEventos<&B::OnBeforeWriteRegistroD100, &B::OnWriteRegistroD100, &B::OnAfterWriteRegistroD100,
                        &TRegistroD001::RegistroD100, &L::D100, &B::RegistroD100Count, kD100>()};
    // The table starts at D001, not at D100, so that the list itself and its three events are
    // handled by the walk in the same way as for the other registers.
    P(*this, *this, LeiautesD(), FRegistroD990->QTD_LIN_D).Filhos(reg, kD001);
}

// Writes the totals of one document. An override has to keep both QTD_LIN_D and RegistroD190Count
// up to date, since the walk does not count these lines.
void TBloco_D::WriteRegistroD190(TRegistroD100& doc) {
    EscreveLista(doc.RegistroD190, LeiautesD().D190, FRegistroD990->QTD_LIN_D, RegistroD190Count);
}

// Throws when the table refuses this register under the current profile. The exception stops the
// writing, unlike a D700 rule, which goes through Check.
void TBloco_D::RecusaPorPerfil(const char* registro, int quantidade) {
    // An empty list is accepted under any profile, because it would put nothing in the file.
    if (quantidade == 0) return;
    // The order of the tests matters: the D700 rows have a null recusaLista and are passed over
    // before anything is called. A code with no row in the table is accepted.
    for (const bloco_d::TRegraD& r : bloco_d::kRegras)
        if (r.recusaLista && qstrcmp(r.registro, registro) == 0 && r.recusaLista(Contexto()))
            throw EVizeSPEDFiscalException(QString::fromUtf8(r.mensagem));
}

} // namespace qelt::sped
