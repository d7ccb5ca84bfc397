#ifndef HEMISPHERE_FAMILY_MODELS_H
#define HEMISPHERE_FAMILY_MODELS_H

// The Hemisphere receiver models, in the order both halves list them.
// HEMISPHERE_MODELS(X) calls X(Name, row) once per model: Name is the word
// each half's classes of the model are named by (deviceInfoHemisphere<Name>_t,
// remoteHemisphere<Name>Device_t) and the tail of its device type word
// ("hemisphere" + Name, checked in family_data.h); row is the model's
// description in family_data.h.
//
// One macro holding the whole list, not a file included once per use: the
// application's meta-object compiler reads the classes a header declares
// through a macro defined in a header it includes, but not the classes of a
// file it includes. The build reads the names from the lines below (the
// device-window plug-ins are built once per model), one model a line.
#define HEMISPHERE_MODELS(X)                                                                       \
    X(Eclipse, model_eclipse)                                                                      \
    X(R623, model_r623)                                                                            \
    X(V500, model_v500)                                                                            \
    X(Vector, model_vector)

#endif
