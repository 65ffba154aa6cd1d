/*
 * Writes the ULS, SLS and FLS combination texts from the project's factors, with two decimals, for
 * one crane or two. Dialog omits the gangway load qk, Report omits the labels, and Gangway keeps
 * both.
 */
#include "loads/comb_text.h"

#include "files/number_format.h"

namespace tavrik {

void BuildCombTexts(const ProjectRecord& p, WorkingSet& w, CombTextForm form) {
    auto f = [](Single v) { return FormatNumber(v, "0.00"); };
    const bool gangway = form != CombTextForm::Dialog;
    const bool labels = form != CombTextForm::Report;
    // FLS uses the mean of 1 and psi: a psi of 1.2 gives 1.10.
    const Single q1 = (1.0f + p.Psi1V) / 2.0f;
    const Single q2 = (1.0f + p.Psi2V) / 2.0f;
    const char* open = gangway ? "*(qk + " : "*(";

    std::string uls = f(p.GammaULS) + open;
    std::string fls = f(p.GammaFf);
    if (p.NumCranes == 1) {
        uls += f(p.Psi1V) + "*Vk + " + f(p.Psi1H) + "*Hk" + ")";
        fls += "*" + f(q1) + "*Vk";
    } else {
        uls += f(p.Psi1V) + "*Vk1 + " + f(p.Psi1H) + "*Hk1" + " + " + f(p.Psi2V) + "*Vk2 + " +
               f(p.Psi2H) + "*Hk2)";
        fls += "*(" + f(q1) + "*Vk1 + " + f(q2) + "*Vk2)  ";
    }
    std::string sls = f(p.GammaSLS) + (gangway ? "*(qk + Vk + Hk)" : "*(Vk + Hk)");

    w.CombTextULS = (labels ? "ULS: " : "") + uls;
    w.CombTextSLS = (labels ? "SLS: " : "") + sls;
    w.CombTextFLS = (labels ? "FLS: " : "") + fls;
}

}  // namespace tavrik
